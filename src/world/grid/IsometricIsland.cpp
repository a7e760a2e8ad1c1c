/*
 * Looks up the island's parts below its object once, at creation, and checks the bounds and camera
 * that the rest of the world relies on. The getters then return these stored references, so they
 * give null until OnCreate has run. The first frame raises Started.
 */
#include "world/grid/IsometricIsland.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/SceneObjectManager.h"
#include "world/input/IslandInput.h"
#include "world/placement/Builder.h"
#include "world/placement/Destroyer.h"
#include "world/vehicles/VehicleManager.h"

namespace KestrelEngine {

IsometricIsland* IsometricIsland::Current(SceneObject& object) {
    if (auto* island = object.Root().GetComponent<IsometricIsland>())
        return island;
    const SceneObject* named = SceneObject::Find("/Island");
    return named ? named->GetComponent<IsometricIsland>() : nullptr;
}

void IsometricIsland::OnCreate() {
    if (!islandCamera)
        FindCamera();
    // CameraRig derives its zoom limits from these extents and divides by the vertical one during
    // a fling, so zero is refused here. When both are wrong, the message names x.
    if (const Vector3 size = islandBounds.size; size.x <= 0 || size.y <= 0) {
        const std::string culprit = size.x <= 0 ? "bounds.extents.x" : "bounds.extents.y";
        throw std::invalid_argument("The X and Y extents of the island bounds must be larger than 0. (" + culprit +
                                    ")");
    }

    _grid = Object().GetComponentInChildren<IsometricGrid>();
    _input = Object().GetComponentInChildren<IslandInput>();
    _builder = Object().GetComponentInChildren<Builder>();
    _destroyer = Object().GetComponentInChildren<Destroyer>();
    _vehicleManager = Object().GetComponentInChildren<VehicleManager>();
    _soManager = Object().GetComponentInChildren<SceneObjectManager>();

    Application::SetTargetFrameRate(targetFrameRate);
    // CameraRig divides by this value, so a screen that reports 0 gets 72 instead.
    _dpi = Screen::Dpi() > 0 ? Screen::Dpi() : DefaultDpi;
}

void IsometricIsland::OnFirstFrame() {
    Started();
}

void IsometricIsland::FindCamera() {
    for (Camera* camera : Object().GetComponentsInChildren<Camera>()) {
        if (camera->Object().tag == "MainCamera") {
            islandCamera = camera;
            return;
        }
    }
    throw std::logic_error("No camera was set and no main camera was found.");
}

Bounds IsometricIsland::islandWorldBounds() const {
    // The centre moves with the island, while the size is turned as a direction so that the
    // island's position is not added to it.
    const Affine& toWorld = Object().ToWorld();
    return {toWorld.Point(islandBounds.center), {toWorld.Direction(islandBounds.size.XY()), islandBounds.size.z}};
}

} // namespace KestrelEngine
