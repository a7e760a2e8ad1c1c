// The builder's drawing of ways.

#include "world/building/Building.h"
#include "world/grid/IsometricGrid.h"
#include "world/placement/Builder.h"
#include "world/roads/Road.h"
#include "world/vehicles/VehicleManager.h"

namespace KestrelEngine {
namespace {

/// For a piece that is not on the grid, of which nobody needs to hear.
void Discard(GridTile& tile) {
    // The status is set first, while the object that holds the tile still exists.
    tile.SetStatus(GridTile::Status::Destroyed);
    tile.Object().Destroy();
}

// A replaced piece may be gone by the time the drawing ends. Its entry is then null, which is
// logged and skipped, so that neither ending touches it.
bool StillExists(const GridTile* replaced) {
    if (!replaced)
        Log::Warning("tile.Key == null");
    return replaced;
}

} // namespace

// The piece is not on the grid yet: the caller hands it to Draw, which places it or destroys it. A
// template without a Road can only be discovered after it is instantiated here, so that object is
// destroyed again at once.
SceneObject* Builder::createRoadObject(const Template& source) {
    GridTile* tile = InstantiateTile(source);
    if (!tile)
        return nullptr;
    if (!tile->road()) {
        Log::Error("Can't build " + source.Name() + " because it has no Road component.");
        Discard(*tile);
        return nullptr;
    }
    return &tile->Object();
}

// Both checks come before any member changes, so a refused call leaves a drawing that is already
// under way as it was.
void Builder::BeginRoad(const Template& source) {
    if (isBuildingRoad())
        return Log::Warning("Can't begin building roads because this Builder is already building roads.");
    const auto* road = source.GetComponent<Road>();
    if (!road)
        return Log::Warning("Can't begin building road " + source.Name() + " because it has no Road component.");

    _currentRoadTemplate = source;
    _currentRoadType = road->type;
    if (VehicleManager* vehicles = Vehicles())
        vehicles->WillBeginBuildingRoads(_currentRoadType);
}

// An empty cell gets a plain piece. An occupied one can only get a crossing, and stays as it is
// when the drawn way has none for the occupant.
void Builder::UpdateRoad(GridIndex index) {
    IsometricGrid* grid = Grid();
    if (!isBuildingRoad() || !grid || !grid->Contains(index))
        return;
    if (GridTile* occupant = grid->TileAt(index))
        DrawCrossing(*grid, *_currentRoadTemplate.GetComponent<Road>(), *occupant);
    else if (const SceneObject* piece = createRoadObject(_currentRoadTemplate))
        Draw(*piece->GetComponent<GridTile>(), index, false);
}

// The crossing is instantiated before anything is taken off the grid, so a missing template leaves
// the old piece in place.
void Builder::DrawCrossing(IsometricGrid& grid, const Road& drawn, GridTile& crossed) {
    // A crossing is one cell, so it cannot take the place of a longer piece such as a fixed bridge.
    const Road* way = crossed.size() == GridSize(1, 1) ? crossed.road() : nullptr;
    const Template source = way ? drawn.getBridgeTemplate(way->type) : nullptr;
    const SceneObject* crossing = source ? createRoadObject(source) : nullptr;
    if (!crossing)
        return;

    // Stored beside the piece, since the piece leaves the grid on the next line and CancelRoad
    // needs the cell to put it back.
    const GridIndex index = crossed.index();
    grid.RemoveAtIndex(index, crossed.currentSize(), false);
    // Only hidden, not destroyed: FinishRoad destroys it and CancelRoad shows it again.
    crossed.Object().SetActive(false);
    _removedRoadTiles.emplace_back(&crossed, index);
    Draw(*crossing->GetComponent<GridTile>(), index, true);
}

// Only pieces that were really placed are remembered, so CancelRoad never has to deal with a
// refused one.
void Builder::Draw(GridTile& piece, GridIndex index, bool forced) {
    if (BuildAt(piece, index, false, forced))
        _currentRoadTiles.emplace_back(piece);
    else
        Discard(piece);
}

// The drawn pieces stay and the ones they replaced are destroyed. This has to happen before
// EndRoad, which forgets both lists.
void Builder::FinishRoad() {
    if (!isBuildingRoad())
        return;
    for (const auto& [replaced, cell] : _removedRoadTiles)
        if (StillExists(replaced))
            Discard(*replaced);
    EndRoad();
}

void Builder::CancelRoad() {
    if (!isBuildingRoad())
        return;
    // The drawn pieces go first, because a crossing stands on the very cell to which the piece it
    // replaced returns below.
    for (GridTile* piece : _currentRoadTiles)
        DestroyTile(piece);
    for (const auto& [replaced, cell] : _removedRoadTiles) {
        if (!StillExists(replaced))
            continue;
        replaced->Object().SetActive(true);
        replaced->grid()->AddTileAt(*replaced, cell, true);
        // Only after the piece is back on the grid, since without a grid the call does nothing.
        NotifyRoadChanged(*replaced);
    }
    EndRoad();
}

void Builder::EndRoad() {
    // The manager needs the type, so it is told before the type is reset to -1.
    if (VehicleManager* vehicles = Vehicles())
        vehicles->DidFinishBuildingRoads(_currentRoadType);
    _currentRoadTemplate = nullptr;
    _currentRoadType = -1;
    _currentRoadTiles.clear();
    _removedRoadTiles.clear();
}

// Redraws the piece, then the neighbours that share a way with it: beside a RoadOverWater (5), a
// Water piece (4) is redrawn because 5 & 4 is not 0, while a Path (2) is left alone.
void Builder::NotifyRoadChanged(GridTile& tile) {
    IsometricGrid* grid = tile.grid();
    Road* road = tile.road();
    if (!grid || !road)
        return;

    road->UpdateSprite(grid, tile.index());
    const std::vector<GridTile*> neighbours = grid->GetNeighbourTiles(tile);
    for (const GridTile* neighbour : neighbours)
        if (Road* other = neighbour->road(); other && Road::RoadsMatch(other->type, road->type, true))
            other->UpdateSprite(grid, neighbour->index());
    // A second loop, so that buildings hear of the change after all the matching ways have their
    // new pictures.
    for (const GridTile* neighbour : neighbours)
        if (auto* building = neighbour->Object().GetComponent<Building>(); building && building->checkForRoad)
            building->OnAdjacentRoadsChanged(&tile);
}

} // namespace KestrelEngine
