#pragma once

#include "core/Namespaces.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace KestrelEngine {

class Building;
class Road;

/// Destroy mode: taps select buildings and way pieces, which are red until the selection is confirmed or cancelled.
class Destroyer : public Component {
public:
    bool isDestroying() const { return _isDestroying; }
    void SetIsDestroying(bool value) { _isDestroying = value; }

    void StartDestroying() { _isDestroying = true; }
    /// Starts the demolition of the selected buildings and removes the selected ways at once.
    void FinishDestroying();
    void CancelDestroying();

    /// These select or deselect. Only a finished, destructible building can be selected.
    void ClickedBuilding(Building& building);
    void ClickedRoad(Road& road);
    /// In the order they were selected.
    std::vector<Building*> SelectedBuildings() const;

    static void Select(SceneObject& object) { SetColor(object, {1, 0, 0, 1}); }
    static void Deselect(SceneObject& object) { SetColor(object, Color::White()); }
    static void SetColor(SceneObject& object, Color color);

private:
    void ResetSelection(bool destroy);

    std::vector<Ref<Building>> selectedBuildings;
    std::vector<Ref<Road>> selectedRoads;
    bool _isDestroying = false;
};

} // namespace KestrelEngine
