/*
 * Turns gestures into changes of the camera's position and orthographic size, which is half the
 * height of the view in world units. Drag, Pinch and MoveTo act at once and leave the position
 * unchecked until RestrictToBounds. Scroll, Fling and an animated CenterOn only store what Animate
 * then applies frame by frame. A wheel zoom is kept apart from the one current animation, so it
 * can run alongside a glide or fling.
 */
#include "world/input/CameraRig.h"

#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "world/grid/IsometricIsland.h"

#include <utility>

namespace KestrelEngine {
namespace {

constexpr float NearestZoomShare = 0.25f;
/// The share of a fling's speed that is left after a second, and the pixels a second below which it stops.
constexpr float FlingDecay = 0.05f;
constexpr float SlowestFling = 10;
/// In world units.
constexpr float NegligibleZoom = 0.25f;

/// Keeps a view of that half-extent between the limits, or centres it when it is larger than they allow.
float KeepInside(float center, float half, float low, float high) {
    return 2 * half > high - low ? (low + high) / 2 : Math::Clamp(center, low + half, high - half);
}

} // namespace

CameraRig::CameraRig(IsometricIsland& island, float maxOrthographicSizeFactor) : island(island) {
    const Vector3 extents = island.islandBounds.Extents();
    // Extents of 500 by 500 and an aspect of 2 allow a half height of 250, as the width runs out
    // first. SizeFor is proportional to its argument, so dividing by SizeFor(1) turns a size back
    // into pixels per inch.
    const float largestFitting = std::min(extents.y, extents.x / View().aspect());
    _maxPixelsPerInch = largestFitting * maxOrthographicSizeFactor / SizeFor(1);
    _minPixelsPerInch = _maxPixelsPerInch * NearestZoomShare;
}

Camera& CameraRig::View() const {
    return *island->islandCamera;
}

Vector2 CameraRig::Position() const {
    return View().Object().Position().XY();
}

Vector2 CameraRig::Inside(Vector2 worldPoint) const {
    const Bounds bounds = island->islandWorldBounds();
    const float halfHeight = View().orthographicSize;
    return {KeepInside(worldPoint.x, halfHeight * View().aspect(), bounds.Min().x, bounds.Max().x),
            KeepInside(worldPoint.y, halfHeight, bounds.Min().y, bounds.Max().y)};
}

float CameraRig::UnitsPerPixel() const {
    return 2 * View().orthographicSize / float(View().pixelHeight());
}

float CameraRig::SizeFor(float pixelsPerInch) const {
    // With 72 pixels per inch, a height of 720 pixels, 1 pixel per unit and 72 dpi this gives 72 *
    // 720 / 144 = 360.
    return pixelsPerInch * float(View().pixelHeight()) / (island->pixelsPerUnit * 2 * island->dpi());
}

float CameraRig::WithinZoomLimits(float orthographicSize) const {
    return Math::Clamp(orthographicSize, SizeFor(_minPixelsPerInch), SizeFor(_maxPixelsPerInch));
}

void CameraRig::SetPixelsPerInch(float pixelsPerInch) {
    View().orthographicSize = SizeFor(pixelsPerInch);
}

void CameraRig::MoveTo(Vector2 worldPoint) {
    SceneObject& eye = View().Object();
    eye.SetPosition({worldPoint, eye.Position().z});
}

void CameraRig::RestrictToBounds() {
    // Zoom comes first, because the room left for the position depends on the size of the view.
    View().orthographicSize = WithinZoomLimits(View().orthographicSize);
    MoveTo(Inside(Position()));
}

void CameraRig::CenterOn(Vector2 worldPoint, bool animated) {
    if (!animated)
        return MoveTo(Inside(worldPoint));
    cameraAnimation = CameraAnimation::Target;
    cameraAnimationSource = Position();
    cameraAnimationDestination = Inside(worldPoint);
    cameraAnimationCurve = AnimationCurve::EaseInOut(Time::Real(), 0, Time::Real() + GlideSeconds, 1);
}

void CameraRig::Drag(Vector2 pixels) {
    MoveTo(Position() - pixels * UnitsPerPixel());
}

void CameraRig::Pinch(float previousDistance, float distance, Vector2 midpoint) {
    if (previousDistance <= 0 || distance <= 0)
        return;
    const Vector2 held = View().ScreenToWorldPoint(midpoint);
    View().orthographicSize = WithinZoomLimits(View().orthographicSize * previousDistance / distance);
    // The new size puts another world point under the fingers; shifting by the difference brings
    // the held one back.
    MoveTo(Position() + held - View().ScreenToWorldPoint(midpoint));
}

void CameraRig::Scroll(float notches, float easingSeconds) {
    // A notch that falls into a slow frame must not zoom further than any other.
    const float frameSeconds = std::min(Time::UnscaledDelta(), 1.f / float(island->targetFrameRate));
    const float step = island->islandWorldBounds().Extents().y * MouseScrollSensitivity * notches * frameSeconds;
    const float size = View().orthographicSize;
    // The limits apply to the size the zoom is heading for, so notches beyond a limit do not pile
    // up: at size 100 with -10 pending, a step of 5 and a lower limit of 90 leave -10.
    pendingZoom = WithinZoomLimits(size + pendingZoom - step) - size;
    zoomEasingSeconds = easingSeconds;
}

void CameraRig::Fling(Vector2 velocity) {
    cameraAnimation = CameraAnimation::Deceleration;
    cameraAnimationVelocity = velocity;
    cameraAnimationStart = Time::Real();
}

void CameraRig::Animate(bool touched) {
    if (pendingZoom != 0)
        EaseZoom();
    if (cameraAnimation == CameraAnimation::Target)
        GlideToTarget();
    else if (cameraAnimation == CameraAnimation::Deceleration && !touched)
        Decelerate();
}

void CameraRig::EaseZoom() {
    const bool eased = zoomEasingSeconds > 0 && std::abs(pendingZoom) > NegligibleZoom;
    // After zoomEasingSeconds about 37% of the change is left, whatever the frame rate. A small
    // rest is added whole, which brings pendingZoom to exactly 0 and ends the easing.
    const float step = pendingZoom * (eased ? 1 - std::exp(-Time::UnscaledDelta() / zoomEasingSeconds) : 1);
    pendingZoom -= step;
    View().orthographicSize += step;
    RestrictToBounds();
}

void CameraRig::GlideToTarget() {
    const float progress = cameraAnimationCurve.Evaluate(Time::Real());
    MoveTo(Lerp(cameraAnimationSource, cameraAnimationDestination, progress));
    if (progress >= 1)
        CancelAnimation();
}

void CameraRig::Decelerate() {
    const double now = Time::Real();
    const auto seconds = float(now - std::exchange(cameraAnimationStart, now));
    cameraAnimationVelocity = cameraAnimationVelocity * std::pow(FlingDecay, seconds);
    const float scale = View().orthographicSize / island->islandWorldBounds().Extents().y;
    MoveTo(Position() + cameraAnimationVelocity * (seconds * scale));
    RestrictToBounds();
    // The decay alone never reaches 0. From 1000 pixels a second the speed falls below 10 after
    // about 1.5 seconds.
    if (cameraAnimationVelocity.Length() < SlowestFling)
        CancelAnimation();
}

} // namespace KestrelEngine
