/*
 * Collects tapped buildings and ways in two lists and, at the end, either destroys or releases
 * them. Each tap toggles one item and its colour. Finishing and cancelling both go through
 * ResetSelection, which empties the lists and differs only by its flag.
 */
#include "world/placement/Destroyer.h"

#include "core/storage/StoredValue.h"
#include "engine/render/SpriteRenderer.h"
#include "world/building/Building.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"
#include "world/roads/Bridge.h"
#include "world/roads/Road.h"

namespace KestrelEngine {
namespace {

// The number of erased entries tells whether the item was selected, so one pass both looks it up
// and removes it, and no item is listed twice.
template <class Item>
void Toggle(std::vector<Ref<Item>>& selection, Item& item) {
    if (std::erase(selection, &item) > 0)
        return Destroyer::Deselect(item.Object());
    selection.emplace_back(item);
    Destroyer::Select(item.Object());
}

// A selected object may be destroyed by other means before the selection ends. Its reference is
// then null and is dropped here.
template <class Item>
std::vector<Item*> Remaining(const std::vector<Ref<Item>>& selection) {
    std::vector<Item*> items(selection.begin(), selection.end());
    std::erase(items, nullptr);
    return items;
}

} // namespace

void Destroyer::FinishDestroying() {
    _isDestroying = false;
    ResetSelection(true);
}

void Destroyer::CancelDestroying() {
    _isDestroying = false;
    ResetSelection(false);
}

void Destroyer::ClickedBuilding(Building& building) {
    if (building.state() == BuildingState::Normal && building.destructible)
        Toggle(selectedBuildings, building);
}

void Destroyer::ClickedRoad(Road& road) {
    Toggle(selectedRoads, road);
}

std::vector<Building*> Destroyer::SelectedBuildings() const {
    return Remaining(selectedBuildings);
}

void Destroyer::SetColor(SceneObject& object, Color color) {
    if (auto* picture = object.GetComponent<SpriteRenderer>())
        picture->color = color;
    // The front of a crossing is an object with its own picture, so it has to be coloured as well.
    if (const auto* bridge = object.GetComponent<Bridge>(); bridge && bridge->front)
        SetColor(*bridge->front, color);
}

// The lists are emptied before the loops, which run over copies, so nothing called from here can
// change what is being looped over. A building turns white in both cases, as its object is still
// there after StartDemolishing; a destroyed way needs no colour.
void Destroyer::ResetSelection(bool destroy) {
    for (Building* building : Remaining(std::exchange(selectedBuildings, {}))) {
        if (destroy)
            building->StartDemolishing();
        Deselect(building->Object());
    }
    for (const Road* road : Remaining(std::exchange(selectedRoads, {}))) {
        if (destroy)
            IsometricIsland::Current(*this)->builder()->DestroyTile(road->Object().GetComponent<GridTile>());
        else
            Deselect(road->Object());
    }
}

} // namespace KestrelEngine
