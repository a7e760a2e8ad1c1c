/*
 * Holds the window's canvas as a plain pointer, which does not keep the canvas alive.
 */
#include "engine/render/Canvas.h"

#include "engine/base/Process.h"

namespace Vantor {
namespace {

struct Shown {
    Canvas* canvas = nullptr;
};

} // namespace

Canvas* Canvas::OfWindow() {
    return Process::State<Shown>().canvas;
}

void Canvas::SetOfWindow(Canvas* canvas) {
    Process::State<Shown>().canvas = canvas;
}

} // namespace Vantor
