/*
 * Each frame, OnFrame has the tracker read the fingers, passes them to ProcessFingers and closes
 * the frame, or interrupts the tracker while input is refused. Ended and moved fingers first
 * change _state and the two finger IDs; the finger that then holds the panning role moves either
 * the camera rig or the builder's preview. A finger that stayed near its start ends as a tap,
 * which HandleTapAt offers to road drawing, demolition and clickable objects in that order.
 */
#include "world/input/IslandInput.h"

#include "core/interfaces/MultiplatformManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "world/building/Building.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/input/Clickable.h"
#include "world/placement/Builder.h"
#include "world/placement/Destroyer.h"

namespace KestrelEngine {
namespace {

/// In inches a second.
constexpr float SlowestFling = 0.2f;

// Without native bindings the form factor can't be asked, and the tablet's zoom factor applies.
bool IsPhone() {
    MultiplatformManager& platform = MultiplatformManager::Instance();
    return platform.makeNativeBindings && platform.NativeBindings().DeviceFormFactor() == DeviceFormFactor::Phone;
}

} // namespace

void IslandInput::OnCreate() {
    rig = CameraRig(*island, IsPhone() ? _maxOrthographicSizeFactorPhone : _maxOrthographicSizeFactorTablet);
    // The rig has to be built first, because GetInitialCameraPPI takes the middle of its zoom
    // limits.
    rig.SetPixelsPerInch(GetInitialCameraPPI());
    rig.MoveTo(GetInitialCameraPosition());
    rig.RestrictToBounds();
    Screen::Resized().Add(this, &IslandInput::OnScreenResize);
}

float IslandInput::GetInitialCameraPPI() {
    return (rig.MinPixelsPerInch() + rig.MaxPixelsPerInch()) / 2;
}

Vector2 IslandInput::GetInitialCameraPosition() {
    return island->islandWorldBounds().center.XY();
}

void IslandInput::OnScreenResize(int /*width*/, int /*height*/) {
    if (island && island->islandCamera)
        RestrictCameraToBounds();
}

void IslandInput::OnFrame() {
    if (ShouldProcessInput()) {
        tracker.Read(island->islandCamera->pixelRect(), island->dpi());
        ProcessFingers();
        tracker.EndFrame();
    } else {
        tracker.Interrupt();
    }

    const float notches = Input::MouseScrollDelta().y;
    if (notches != 0 && !tracker.ActiveTouches() && ShouldProcessWheel())
        rig.Scroll(notches, wheelEasingSeconds);

    rig.Animate(tracker.ActiveTouches());
    // Comes after ProcessFingers, so a fling from a finger lifted in this same frame is stopped
    // too when another finger lands.
    if (tracker.NewTouchDetected())
        rig.CancelAnimation();
}

void IslandInput::ProcessFingers() {
    for (const Finger& finger : tracker.Fingers()) {
        if (finger.phase == FingerPhase::Ended)
            FingerEnded(finger);
        else if (finger.phase == FingerPhase::Moved)
            FingerMoved(finger);
    }

    // Looked up after the loop, which may have passed the panning role to the other finger or
    // cleared it.
    const Finger* panning = tracker.Find(panningFingerID);
    if (!panning)
        return;
    if (_state == State::BuildingPanning) {
        // The offset keeps the preview from jumping under the finger: held 0.3 right of the
        // anchor's middle, a finger at x 5 puts the anchor at 4.7.
        const Vector2 anchor = ToWorld(panning->currentPosition) - buildingPanningOffset;
        island->builder()->UpdateBuild(island->grid()->ConvertIslandCoordinateToGridIndex(anchor));
    } else {
        FollowFingers(*panning, tracker.Find(pinchingFingerID));
    }
}

void IslandInput::FingerEnded(const Finger& finger) {
    // The finger that stays down goes on panning. If both lift in one frame, the first call leaves
    // the other one panning and the second call ends in Idle.
    if (_state == State::Pinching) {
        if (finger.id == panningFingerID)
            panningFingerID = pinchingFingerID;
        pinchingFingerID = Finger::InvalidFingerID;
        _state = State::Panning;
    } else if (finger.id == panningFingerID) {
        panningFingerID = Finger::InvalidFingerID;
        _state = State::Idle;
        // Pixels a second over dots per inch gives inches a second: at 160 dpi, 40 pixels a second
        // is 0.25 and flings, 30 is 0.19 and does not.
        if (const Vector2 velocity = finger.AverageVelocity(); velocity.Length() / island->dpi() > SlowestFling)
            rig.Fling(-velocity);
    }
    // Independent of the state, so a still second finger lifted while the first one pans counts as
    // a tap as well.
    if (!finger.hasMoved)
        HandleTapAt(finger.currentPosition);
}

void IslandInput::FingerMoved(const Finger& finger) {
    // A second finger starts a pinch from Panning only; while the preview is dragged, its movement
    // matches neither branch.
    if (_state == State::Panning && finger.id != panningFingerID) {
        _state = State::Pinching;
        pinchingFingerID = finger.id;
    } else if (_state == State::Idle) {
        rig.CancelAnimation();
        _state = State::Panning;
        panningFingerID = finger.id;
        // Tests the point where the finger went down, since by now it may have slid off the
        // preview. A hit replaces the Panning state just set.
        GrabPreview(ToWorld(finger.startPosition));
    }
}

void IslandInput::GrabPreview(Vector2 worldPoint) {
    const GridTile* preview = island->builder() ? island->builder()->currentTile() : nullptr;
    const SceneObject* hit = preview ? GetClosestSceneObjectAt(worldPoint) : nullptr;
    // Its construction site or its icon serves as a handle too.
    if (!hit || hit->GetComponentInParent<GridTile>() != preview)
        return;
    _state = State::BuildingPanning;
    buildingPanningOffset =
        worldPoint - island->grid()->GetWorldPositionForGridPoint(GridPoint(preview->index(), true));
}

void IslandInput::FollowFingers(const Finger& panning, const Finger* pinching) {
    // A lone finger stands in for both, so the midpoint is its own position. With two, x going
    // from 100 and 300 to 90 and 330 drags by 10, from midpoint 200 to 210, and pinches from a
    // spread of 200 to 240.
    const Finger& other = pinching ? *pinching : panning;
    const Vector2 previous = (panning.previousPosition + other.previousPosition) / 2;
    const Vector2 current = (panning.currentPosition + other.currentPosition) / 2;
    rig.Drag(current - previous);
    if (pinching)
        rig.Pinch((panning.previousPosition - other.previousPosition).Length(),
                  (panning.currentPosition - other.currentPosition).Length(), current);
    // Last, because the drag and the pinch can both carry the view past the bounds.
    rig.RestrictToBounds();
}

void IslandInput::CenterViewOn(const SceneObject& object, bool animated) {
    const auto* picture = object.GetComponent<SpriteRenderer>();
    CenterViewOn((picture ? picture->bounds().center : object.Position()).XY(), animated);
}

void IslandInput::CenterViewOn(GridPoint point, bool animated) {
    if (const IsometricGrid* grid = island->grid())
        CenterViewOn(grid->GetWorldPositionForGridPoint(point), animated);
}

void IslandInput::CenterViewOn(Vector2 worldPoint, bool animated) {
    if (_state == State::Idle)
        rig.CenterOn(worldPoint, animated);
}

bool IslandInput::HandleTapAt(Vector2 screenPoint) {
    const Vector2 point = ToWorld(screenPoint);
    const IsometricGrid* grid = island->grid();
    const GridIndex cell = grid ? grid->ConvertIslandCoordinateToGridIndex(point) : GridIndex::invalid;
    Builder* builder = island->builder();

    if (builder && builder->isBuildingRoad()) {
        builder->UpdateRoad(cell);
        return !cell.isInvalid();
    }
    if (builder && builder->isBuilding())
        return false;

    SceneObject* object = GetClosestSceneObjectAt(point);
    const GridTile* tile = grid ? grid->TileAt(cell) : nullptr;
    // Demolition takes the tap whether or not it finds something, so no Clickable is reached in
    // that mode.
    if (grid && island->destroyer() && island->destroyer()->isDestroying())
        return SelectForDemolition(object, tile);

    // Hidden buildings have no colliders, so their cells stand in for them.
    if (!object && tile && builder && builder->tilesHidden())
        object = &tile->Object();
    const Clickable* receiver = object ? Clickable::InstanceIfAvailable(*object) : nullptr;
    if (receiver)
        receiver->OnClick(*object);
    return receiver;
}

bool IslandInput::SelectForDemolition(SceneObject* object, const GridTile* tile) const {
    // A building is found by its collider, a road by the tapped cell, and the building wins where
    // both are hit.
    if (auto* building = object ? object->GetComponent<Building>() : nullptr)
        island->destroyer()->ClickedBuilding(*building);
    else if (Road* road = tile ? tile->road() : nullptr)
        island->destroyer()->ClickedRoad(*road);
    else
        return false;
    return true;
}

SceneObject* IslandInput::GetClosestSceneObjectAt(Vector2 worldPoint) {
    SceneObject* closest = nullptr;
    // A smaller z is nearer, so -2 beats 1; with equal z the collider listed first stays.
    for (const Collider2D* collider : Collider2D::OverlapPointAll(worldPoint))
        if (!closest || collider->Object().Position().z < closest->Position().z)
            closest = &collider->Object();
    return closest;
}

Vector2 IslandInput::ToWorld(Vector2 screenPoint) const {
    return island->islandCamera->ScreenToWorldPoint(screenPoint);
}

} // namespace KestrelEngine
