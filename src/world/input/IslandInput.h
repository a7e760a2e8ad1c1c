#pragma once

#include "engine/scene/Component.h"
#include "world/grid/GridIndex.h"
#include "world/input/CameraRig.h"
#include "world/input/FingerTracker.h"

namespace KestrelEngine {

class GridTile;

/// Turns the fingers and the mouse into camera movements and into actions on the island: one finger pans or drags the
/// builder's preview, two pinch, the wheel zooms, and a finger lifted where it went down is a tap.
class IslandInput : public Component {
public:
    enum class State { Idle, Panning, Pinching, BuildingPanning };

    void OnCreate() override;
    void OnFrame() override;

    /// Ignored during a gesture. An object is centred by the middle of its picture.
    void CenterViewOn(const SceneObject& object, bool animated);
    void CenterViewOn(GridIndex index, bool animated) { CenterViewOn(GridPoint(index, true), animated); }
    void CenterViewOn(GridPoint point, bool animated);
    void CenterViewOn(Vector2 worldPoint, bool animated);
    void CancelCameraAnimation() { rig.CancelAnimation(); }
    CameraRig::CameraAnimation cameraAnimation() const { return rig.animation(); }

    void RestrictCameraToBounds() { rig.RestrictToBounds(); }
    void OnScreenResize(int width, int height);

    /// Draws a way, selects for demolition or reaches a `Clickable`; false when nothing used the tap.
    virtual bool HandleTapAt(Vector2 screenPoint);
    /// The nearest object with a collider at the point, or null.
    static SceneObject* GetClosestSceneObjectAt(Vector2 worldPoint);

    State state() const { return _state; }
    int IndexOfFingerID(int id) const { return tracker.IndexOfFingerID(id); }

    Ref<IsometricIsland> island;
    /// The farthest zoom, as a share of the largest view that fits the island's bounds.
    float _maxOrthographicSizeFactorTablet = 0.9f;
    float _maxOrthographicSizeFactorPhone = 0.8f;
    /// 0 makes a notch of the wheel take effect at once.
    float wheelEasingSeconds = 0;

protected:
    virtual bool ShouldProcessInput() { return true; }
    /// Asked apart, because the wheel turns without a press.
    virtual bool ShouldProcessWheel() { return ShouldProcessInput(); }
    virtual float GetInitialCameraPPI();
    virtual Vector2 GetInitialCameraPosition();

private:
    void ProcessFingers();
    void FingerEnded(const Finger& finger);
    void FingerMoved(const Finger& finger);
    void GrabPreview(Vector2 worldPoint);
    void FollowFingers(const Finger& panning, const Finger* pinching);
    bool SelectForDemolition(SceneObject* object, const GridTile* tile) const;
    Vector2 ToWorld(Vector2 screenPoint) const;

    FingerTracker tracker;
    CameraRig rig;
    State _state = State::Idle;
    int panningFingerID = Finger::InvalidFingerID;
    int pinchingFingerID = Finger::InvalidFingerID;
    /// From the middle of the preview's anchor cell to where it is held.
    Vector2 buildingPanningOffset;
};

} // namespace KestrelEngine
