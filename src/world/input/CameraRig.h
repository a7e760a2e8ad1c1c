#pragma once

#include "core/Namespaces.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/AnimationCurve.h"

namespace Vantor {
class Camera;
}

namespace KestrelEngine {

class IsometricIsland;

/// Moves and zooms the island's camera, inside the island's bounds and between two zoom limits.
///
/// Zoom is measured in the picture's pixels that one inch of the screen shows, so a larger value shows more island.
class CameraRig {
public:
    enum class CameraAnimation { None, Target, Deceleration };

    static constexpr double GlideSeconds = 0.5;
    static constexpr float MouseScrollSensitivity = 1.5f;

    CameraRig() = default;
    /// The farthest zoom shows that share of the largest view that fits the bounds, the nearest a quarter of it.
    CameraRig(IsometricIsland& island, float maxOrthographicSizeFactor);

    float MinPixelsPerInch() const { return _minPixelsPerInch; }
    float MaxPixelsPerInch() const { return _maxPixelsPerInch; }
    void SetPixelsPerInch(float pixelsPerInch);

    void MoveTo(Vector2 worldPoint);
    /// As near to the point as the bounds allow.
    void CenterOn(Vector2 worldPoint, bool animated);
    /// The island follows a finger that moved so many pixels.
    void Drag(Vector2 pixels);
    /// Zooms as the distance of two fingers changes, around the screen point between them.
    void Pinch(float previousDistance, float distance, Vector2 midpoint);
    /// Positive notches zoom in. The change is spread over roughly `easingSeconds`.
    void Scroll(float notches, float easingSeconds);
    /// Starts a glide that slows down, at so many pixels a second.
    void Fling(Vector2 velocity);
    void RestrictToBounds();

    /// Once a frame. A fling waits while the screen is touched.
    void Animate(bool touched);
    CameraAnimation animation() const { return cameraAnimation; }
    void CancelAnimation() { cameraAnimation = CameraAnimation::None; }

private:
    Camera& View() const;
    Vector2 Position() const;
    /// The nearest point on which the view stays inside the bounds.
    Vector2 Inside(Vector2 worldPoint) const;
    float UnitsPerPixel() const;
    float SizeFor(float pixelsPerInch) const;
    float WithinZoomLimits(float orthographicSize) const;
    void GlideToTarget();
    void Decelerate();
    void EaseZoom();

    Ref<IsometricIsland> island;
    float _minPixelsPerInch = 0;
    float _maxPixelsPerInch = 0;

    CameraAnimation cameraAnimation = CameraAnimation::None;
    Vector2 cameraAnimationSource;
    Vector2 cameraAnimationDestination;
    AnimationCurve cameraAnimationCurve;
    Vector2 cameraAnimationVelocity;
    /// Of a fling's last step.
    double cameraAnimationStart = 0;

    /// What the wheel has still to add to the orthographic size.
    float pendingZoom = 0;
    float zoomEasingSeconds = 0;
};

} // namespace KestrelEngine
