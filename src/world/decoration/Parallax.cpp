/*
 * Sets the object's position anew in each late frame, as its default position plus a shift taken
 * from the camera. Nothing adds up over time, so the layer cannot drift.
 */
#include "world/decoration/Parallax.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "world/grid/IsometricIsland.h"

namespace KestrelEngine {
namespace {

// Nothing at speed 1. With speed 0.5, pivot 0.5, camera 30 and extent 20 it is 0.5 * (30 - 20) =
// 5.
float Shift(float speed, float pivot, float camera, float halfView, float extent) {
    return (1 - speed) * (camera + halfView * (2 * pivot - 1) - 2 * pivot * extent);
}

} // namespace

void Parallax::SetDefaultPosition(Vector3 position) {
    _defaultPosition = position;
    defaultPositionSet = true;
}

void Parallax::OnFirstFrame() {
    if (!defaultPositionSet)
        SetDefaultPosition(Object().Position());
}

void Parallax::OnLateFrame() {
    const IsometricIsland* island = IsometricIsland::Current(*this);
    if (!island || !island->islandCamera)
        return;
    const Camera& camera = *island->islandCamera;
    const Vector3 eye = camera.Object().Position(), extents = island->islandWorldBounds().Extents();
    // Zooming out beyond the island's height no longer changes the shift.
    const float halfHeight = std::min(camera.orthographicSize, extents.y);
    Object().SetPosition(_defaultPosition +
                         Vector3(Shift(speed.x, pivot.x, eye.x, halfHeight * camera.aspect(), extents.x),
                                 Shift(speed.y, pivot.y, eye.y, halfHeight, extents.y)));
}

} // namespace KestrelEngine
