/*
 * Converts between world units and screen pixels from the camera object's position and
 * `orthographicSize`, and tracks the active cameras in a process-wide list. The object's rotation
 * and scale play no part in the conversion.
 */
#include "engine/render/Camera.h"

#include "engine/base/Process.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {
namespace {

struct Cameras {
    std::vector<Camera*> active;
};

} // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& active = Process::State<Cameras>().active;
    return active.empty() ? nullptr : active.back();
}

void Camera::OnActivate() {
    Process::State<Cameras>().active.push_back(this);
}

void Camera::OnDeactivate() {
    // When the main camera leaves, the one activated before it that is still active takes over.
    std::erase(Process::State<Cameras>().active, this);
}

Rect Camera::pixelRect() const {
    return Rect::Between({}, Screen::Size());
}

int Camera::pixelWidth() const {
    return Screen::Width();
}

int Camera::pixelHeight() const {
    return Screen::Height();
}

float Camera::aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Affine Camera::WorldToScreen() const {
    // Pixels to a world unit: a screen 768 high with a size of 384 gives 1.
    const float scale = Screen::Size().y / (2 * orthographicSize);
    return {{scale, 0}, {0, scale}, Screen::Size() / 2 - Object().Position().XY() * scale};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screenPoint) const {
    // The inverse of `WorldToScreen`; change the two together.
    return Object().Position().XY() + (screenPoint - Screen::Size() / 2) * (2 * orthographicSize / Screen::Size().y);
}

Vector2 Camera::WorldToScreenPoint(Vector2 worldPoint) const {
    return WorldToScreen().Point(worldPoint).XY();
}

Rect Camera::VisibleArea() const {
    return Rect::Between(ScreenToWorldPoint({}), ScreenToWorldPoint(Screen::Size()));
}

} // namespace Vantor
