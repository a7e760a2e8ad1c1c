#pragma once

#include "core/Namespaces.h"
#include "engine/base/Event.h"
#include "engine/scene/Template.h"
#include "world/building/BuildingActivity.h"

namespace Vantor {
class Camera;
}

namespace KestrelEngine {

class Builder;
class Destroyer;
class IslandInput;
class IsometricGrid;
class SceneObjectManager;
class VehicleManager;

/// The root of the island, on "/Island". It hands out the island's parts, and must be created before them.
class IsometricIsland : public Component {
public:
    static constexpr float DefaultDpi = 72;

    /// The island at the root of the object's hierarchy, else the one on "/Island", else null.
    static IsometricIsland* Current(SceneObject& object);
    static IsometricIsland* Current(const Component& component) { return Current(component.Object()); }

    void OnCreate() override;
    void OnFirstFrame() override;

    // Null for a part that the island lacks.
    IsometricGrid* grid() const { return _grid; }
    IslandInput* input() const { return _input; }
    Builder* builder() const { return _builder; }
    Destroyer* destroyer() const { return _destroyer; }
    VehicleManager* vehicleManager() const { return _vehicleManager; }
    SceneObjectManager* sceneobjectManager() const { return _soManager; }
    /// The city's state, whose class belongs to a layer above this one: `island->gameState<MTRGameState>()`.
    template <class State>
    State* gameState() const {
        return Object().GetComponentInChildren<State>();
    }

    float dpi() const { return _dpi; }
    Bounds islandWorldBounds() const;

    // What the world tells the layers above it. The island scene's builder binds both.

    /// At the island's first frame: planned local notifications are to be cancelled.
    Event<> Started;
    /// With the building's template name: for the analytics event `BuildingAction`.
    Event<BuildingActivity, const std::string&> BuildingActed;

    int targetFrameRate = 60;
    /// Screen pixels to a world unit at the reference zoom.
    float pixelsPerUnit = 1;
    /// In the island's own space. The camera stays inside.
    Bounds islandBounds{{}, {1000, 1000, 1000}};
    /// When not set, the first camera below the island whose object is tagged "MainCamera".
    Ref<Camera> islandCamera;
    /// By level.
    std::vector<Template> upgradeLevelIcons;

private:
    void FindCamera();

    float _dpi = DefaultDpi;
    Ref<IsometricGrid> _grid;
    Ref<IslandInput> _input;
    Ref<Builder> _builder;
    Ref<Destroyer> _destroyer;
    Ref<VehicleManager> _vehicleManager;
    Ref<SceneObjectManager> _soManager;
};

} // namespace KestrelEngine
