/*
 * Keeps the size, dpi and resize event of the drawing surface in one Surface from Process::State,
 * which the getters read and the two setters change.
 */
#include "engine/render/Screen.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"

namespace Vantor::Screen {
namespace {

struct Surface {
    int width = DefaultWidth;
    int height = DefaultHeight;
    float dpi = DefaultDpi;
    Event<int, int> resized;
};

Surface& Current() {
    return Process::State<Surface>();
}

} // namespace

int Width() {
    return Current().width;
}

int Height() {
    return Current().height;
}

Vector2 Size() {
    return {float(Width()), float(Height())};
}

float Dpi() {
    return Current().dpi;
}

Event<int, int>& Resized() {
    return Current().resized;
}

void SetSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == Width() && height == Height()))
        return;
    // Both are stored before the event is raised, so a handler that calls Width or Height gets the
    // new size.
    Current().width = width;
    Current().height = height;
    Log::Guarded([&] { Resized()(width, height); });
}

void SetDpi(float dpi) {
    Current().dpi = dpi;
}

} // namespace Vantor::Screen
