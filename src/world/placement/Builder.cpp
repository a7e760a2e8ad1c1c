/*
 * Carries one tile at a time from preview to grid, and takes tiles off again. BeginBuild and
 * BeginMove make it _currentTile, UpdateBuild repositions and tints it, and FinishBuild sends it
 * through BuildAt to the rule check and Place. The tile's status steers the shared code: a Preview
 * has not entered the grid, while a Moving tile was lifted from _originalIndex. Placing and
 * removing wrap their changes in the Will and Did hooks, so overrides see a move as a removal
 * followed by a building.
 */
#include "world/placement/Builder.h"

#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "world/building/Scenery.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/input/IslandInput.h"
#include "world/vehicles/VehicleManager.h"

#include <optional>

namespace KestrelEngine {
namespace {

using Status = GridTile::Status;

constexpr Color ValidPreviewColor{1, 1, 1, 0.5f};
constexpr Color InvalidPreviewColor{1, 0, 0, 0.5f};

void Tint(const GridTile& tile, Color color) {
    if (SpriteRenderer* picture = tile.Renderer())
        picture->color = color;
}

// Sets the tile's own index and mirroring; Place is what enters it in the grid, and both callers
// follow up with UpdateTransform.
void Position(GridTile& tile, IsometricGrid& grid, GridIndex index, bool mirrored) {
    if (tile.Object().Parent() != &grid.Object())
        tile.Object().SetParent(&grid.Object());
    tile.SetIndex(index);
    tile.SetMirrored(mirrored);
}

/// The offsets on the square ring at that distance, in the order that settles ties.
std::vector<GridIndex> Ring(int radius) {
    // Two full rows first, then the two columns without their corners, so no cell comes twice:
    // radius 1 gives 6 + 2 = 8 offsets.
    std::vector<GridIndex> offsets;
    for (int along = -radius; along <= radius; ++along)
        offsets.insert(offsets.end(), {{along, -radius}, {along, radius}});
    for (int along = 1 - radius; along < radius; ++along)
        offsets.insert(offsets.end(), {{-radius, along}, {radius, along}});
    return offsets;
}

} // namespace

IsometricGrid* Builder::Grid() const {
    const IsometricIsland* island = IsometricIsland::Current(*this);
    return island ? island->grid() : nullptr;
}

VehicleManager* Builder::Vehicles() const {
    const IsometricIsland* island = IsometricIsland::Current(*this);
    return island ? island->vehicleManager() : nullptr;
}

GridTile* Builder::InstantiateTile(const Template& source) {
    SceneObject& object = source.Instantiate();
    auto* tile = object.GetComponent<GridTile>();
    if (!tile) {
        Log::Error("Can't build " + source.Name() + " because it has no GridTile component.");
        object.Destroy();
    }
    return tile;
}

void Builder::BeginBuild(const Template& source, GridIndex indexHint, bool mirrored) {
    if (isBuilding())
        return Log::Warning("Can't begin building because this Builder is already building.");
    IsometricGrid* grid = Grid();
    if (!grid)
        return Log::Error("Can't begin building because no grid could be found.");
    GridTile* tile = InstantiateTile(source);
    if (!tile)
        return;

    const GridIndex start = StartCell(*grid, tile->size().MirroredIf(mirrored), indexHint);
    const GridIndex spot = FindNearestSpot(*tile, *grid, start, mirrored);
    _currentTile = tile;
    // Marks the tile as not yet on the grid, so CancelBuild destroys it and DestroyTile leaves the
    // grid alone.
    tile->SetStatus(Status::Preview);
    UpdateCurrentTile(*tile, spot, mirrored);
    CenterViewOn(*tile);
}

GridIndex Builder::StartCell(IsometricGrid& grid, GridSize size, GridIndex hint) const {
    GridIndex center = hint;
    // Tries the hint, then the cell under the camera, then the middle of the grid. The island is
    // there, since BeginBuild already got its grid from it.
    if (center.isInvalid()) {
        const Camera& camera = *IsometricIsland::Current(*this)->islandCamera;
        center = grid.ConvertIslandCoordinateToGridIndex(camera.Object().Position().XY());
    }
    if (center.isInvalid())
        center = {grid.sizeU / 2, grid.sizeV / 2};
    // An index names the cell with the highest u and v of a footprint, so half the size is added
    // to centre it: a size of 3 around cell 10 gives 11 and covers 9 to 11. The cap keeps the
    // index on the grid.
    return {std::min(center.u + size.u / 2, grid.sizeU - 1), std::min(center.v + size.v / 2, grid.sizeV - 1)};
}

GridIndex Builder::FindNearestSpot(GridTile& tile, IsometricGrid& grid, GridIndex start, bool mirrored) {
    if (CanBuildTile(tile, grid, start, mirrored, false, true))
        return start;

    const int farthest = grid.sizeU + grid.sizeV;
    std::optional<GridIndex> best;
    auto bestDistance = float(farthest);
    // Rings grow outwards until one of them has a free spot. The limit is enough to reach every
    // cell from a start on the grid, and offsets past the edge fail in FitsOnGrid.
    for (int radius = 1; radius < farthest && !best; ++radius) {
        for (GridIndex offset : Ring(radius)) {
            const GridIndex cell(start.u + offset.u, start.v + offset.v);
            const float distance = GridPoint(offset).DistanceTo({});
            // The distance is compared first, which spares needless rule checks; the strict
            // comparison lets the earlier offset win a tie.
            if (distance < bestDistance && CanBuildTile(tile, grid, cell, mirrored, false, true)) {
                best = cell;
                bestDistance = distance;
            }
        }
    }
    // With no free spot the preview still appears, at the start cell.
    return best.value_or(start);
}

void Builder::BeginMove(SceneObject& object) {
    if (isBuilding())
        return Log::Warning("Can't moving building because this Builder is already building.");
    IsometricGrid* grid = Grid();
    if (!grid)
        return Log::Error("Can't begin moving because no grid could be found.");
    auto* tile = object.GetComponent<GridTile>();
    if (!tile) {
        Log::Error("Can't move " + object.name + " because it has no GridTile component.");
        object.Destroy();
        return;
    }
    if (tile->status() != Status::Created)
        return Log::Warning("Can't move " + object.name + " because it is not on the grid.");

    // Kept from before the lift, because DidDestroyTile reports this place and size after the tile
    // has become the preview.
    const auto [index, size] = tile->footprint();
    WillDestroyTile(*tile, index, size);
    grid->Lift(*tile);
    if (tilesHidden())
        tile->SetHidden(false);

    // CancelBuild puts the tile back here, and Place names this index to the grid when a move
    // ends.
    _originalIndex = index;
    _originalMirrored = tile->mirrored();
    _currentTile = tile;
    tile->SetStatus(Status::Moving);
    UpdateCurrentTile(*tile, index, tile->mirrored());
    DidDestroyTile(*tile, index, size);
    CenterViewOn(*tile);
}

void Builder::UpdateBuild(GridIndex newIndex, bool mirrored) {
    if (GridTile* tile = _currentTile)
        UpdateCurrentTile(*tile, newIndex.isInvalid() ? tile->index() : newIndex, mirrored && tile->canMirror);
}

void Builder::UpdateBuild(GridIndex newIndex) {
    UpdateBuild(newIndex, _currentTile && _currentTile->mirrored());
}

void Builder::UpdateBuild(bool mirrored) {
    UpdateBuild(GridIndex::invalid, mirrored);
}

void Builder::UpdateCurrentTile(GridTile& tile, GridIndex index, bool mirrored) {
    IsometricGrid* grid = Grid();
    if (!grid)
        return;
    const GridSize size = tile.size().MirroredIf(mirrored);
    // Keeps the whole footprint inside: a tile 2 cells wide on a grid of 20 may have u from 1 to
    // 19, so 0 becomes 1.
    index = {std::min(std::max(index.u, size.u - 1), grid->sizeU - 1),
             std::min(std::max(index.v, size.v - 1), grid->sizeV - 1)};

    Position(tile, *grid, index, mirrored);
    tile.UpdateTransform();
    // Done after UpdateTransform, so that zNear is the depth that stays.
    tile.Object().SetLocalPosition({tile.Object().LocalPosition().XY(), grid->zNear});
    Tint(tile, CanBuildTile(tile, *grid, index, mirrored, false) ? ValidPreviewColor : InvalidPreviewColor);
}

void Builder::CenterViewOn(GridTile& tile) const {
    if (IslandInput* input = IsometricIsland::Current(*this)->input())
        input->CenterViewOn(tile.Object(), true);
}

bool Builder::CanBuild() {
    GridTile* tile = _currentTile;
    // Asks the rules anew, so changes on the grid since the last UpdateBuild count.
    return tile && tile->grid() && CanBuildTile(*tile, *tile->grid(), tile->index(), tile->mirrored(), false);
}

GridTile* Builder::FinishBuild() {
    GridTile* tile = _currentTile;
    if (!tile || !BuildAt(*tile, tile->index(), tile->mirrored(), false)) {
        CancelBuild();
        return nullptr;
    }
    // Not before BuildAt has returned, because Place needs _originalIndex for a lifted tile.
    ForgetPreview();
    return tile;
}

void Builder::CancelBuild() {
    GridTile* tile = _currentTile;
    if (!tile)
        return;
    // Its old cells were kept free, and it returns whatever the rules say about them now.
    if (tile->status() == Status::Moving)
        Place(*tile, *tile->grid(), _originalIndex, _originalMirrored);
    else if (tile->status() == Status::Preview)
        DestroyTile(tile);
    ForgetPreview();
}

void Builder::ForgetPreview() {
    _currentTile = nullptr;
    _originalIndex = GridIndex::invalid;
}

bool Builder::BuildAt(GridTile& tile, GridIndex index, bool mirrored, bool forced) {
    IsometricGrid* grid = Grid();
    if (!grid) {
        Log::Error("Can't build anything because no grid could be found.");
        return false;
    }
    // The reservation is tested first because a forced CanBuildTile destroys obstacles as it goes;
    // refusing afterwards would have cleared those cells for nothing.
    if (grid->IsReservedAgainst(tile, {index, tile.size().MirroredIf(mirrored)}) ||
        !CanBuildTile(tile, *grid, index, mirrored, forced))
        return false;
    Place(tile, *grid, index, mirrored);
    return true;
}

bool Builder::BuildAt(const Template& source, GridIndex index, bool mirrored, bool forced) {
    GridTile* tile = InstantiateTile(source);
    if (tile && BuildAt(*tile, index, mirrored, forced))
        return true;
    // Also reached with null, when the template had no GridTile.
    DestroyTile(tile);
    return false;
}

void Builder::Place(GridTile& tile, IsometricGrid& grid, GridIndex index, bool mirrored) {
    const GridSize size = tile.size().MirroredIf(mirrored);
    Road* road = tile.road();
    VehicleManager* vehicles = Vehicles();

    WillBuildTile(tile, index, size, mirrored);
    Position(tile, grid, index, mirrored);
    tile.SetHidden(road ? roadsHidden() : tilesHidden());
    // A lifted tile is handed over with the index it left; a new one is simply added.
    if (tile.status() == Status::Moving)
        grid.MoveTileFrom(tile, _originalIndex, true);
    else
        grid.AddTileAt(tile, index, true);

    if (vehicles && road)
        vehicles->DidBuildRoadAt(index, *road);
    tile.UpdateTransform();
    if (vehicles && !road)
        vehicles->DidBuildTileAt(index, tile);

    Tint(tile, Color::White());
    OnTileBuild(tile);
    // Changed this late because the choice between moving and adding above reads the old status,
    // and listeners of OnTileBuild may too.
    tile.SetStatus(Status::Created);
    NotifyRoadChanged(tile);
    DidBuildTile(tile, index, size, mirrored);
}

void Builder::DestroyTile(GridTile* tile) {
    // Ends a repeated call for the same tile, so its hooks and event don't run again.
    if (!tile || tile->status() == Status::Destroyed)
        return;
    // Saved first, since the status is overwritten below while the event still has to report the
    // old one.
    const auto [index, size] = tile->footprint();
    const Status priorStatus = tile->status();

    WillDestroyTile(*tile, index, size);
    if (priorStatus != Status::Preview && tile->element())
        TakeOffGrid(*tile, *tile->grid());
    // Destroying the current preview by any route ends the placement, so isBuilding turns false.
    if (tile == _currentTile)
        ForgetPreview();
    tile->SetStatus(Status::Destroyed);
    OnTileDestroyed(*tile, priorStatus);
    tile->Object().Destroy();
    DidDestroyTile(*tile, index, size);
}

void Builder::TakeOffGrid(GridTile& tile, IsometricGrid& grid) {
    // Vehicles hear of the removal before the grid lets the tile go.
    if (VehicleManager* vehicles = Vehicles()) {
        if (Road* road = tile.road())
            vehicles->WillDestroyRoadAt(tile.index(), *road);
        else
            vehicles->WillDestroyTileAt(tile.index(), tile);
    }
    // A lifted tile is no longer in the cells, so the grid only has to discard it. Otherwise the
    // cells are cleared only if this very tile lies there, which spares another tile at that
    // index.
    if (tile.status() == Status::Moving) {
        grid.DiscardLifted();
    } else if (grid.TileAt(tile.index()) == &tile) {
        grid.RemoveAtIndex(tile.index(), tile.currentSize(), true);
        NotifyRoadChanged(tile);
    }
}

void Builder::SetTilesHidden(bool hidden) {
    // The exchange gives the old value, so the tiles are walked only when the setting really
    // changes.
    if (std::exchange(_tilesHidden, hidden) != hidden)
        Hide(false, hidden);
}

void Builder::SetRoadsHidden(bool hidden) {
    if (std::exchange(_roadsHidden, hidden) != hidden)
        Hide(true, hidden);
}

void Builder::Hide(bool ways, bool hidden) {
    // Covers what is on the grid now; Place applies the same settings to tiles that arrive later.
    if (const IsometricGrid* grid = Grid())
        for (GridTile* tile : grid->Tiles())
            if (bool(tile->road()) == ways)
                tile->SetHidden(hidden);
}

bool Builder::FitsOnGrid(const GridTile& tile, const IsometricGrid& grid, GridIndex index, bool mirrored) {
    return (!mirrored || tile.canMirror) && grid.Contains(Footprint{index, tile.size().MirroredIf(mirrored)});
}

void Builder::WarnOfRemoval(const GridTile& tile, GridIndex index, const GridTile& obstacle, GridIndex cell) {
    Log::Warning(Format("In order to build {0} at {1}, we need to remove {2} at ({3},{4})", tile.Object().name, index,
                        obstacle.Object().name, cell.u, cell.v));
}

// With `forced` this is more than a question: it destroys the obstacles it meets. The checks for
// the preview pass false and remove nothing.
bool Builder::CanBuildTile(GridTile& tile, IsometricGrid& grid, GridIndex index, bool mirrored, bool forced,
                           bool /*suggestion*/) {
    if (!FitsOnGrid(tile, grid, index, mirrored))
        return false;
    for (GridIndex cell : Footprint{index, tile.size().MirroredIf(mirrored)}) {
        if (GridTile* obstacle = grid.TileAt(cell)) {
            // Scenery blocks even a forced placement.
            if (!forced || obstacle->Object().GetComponent<Scenery>())
                return false;
            WarnOfRemoval(tile, index, *obstacle, cell);
            // An obstacle over several cells goes as a whole, so the loop finds its other cells
            // empty.
            DestroyTile(obstacle);
        } else if (!forced && !CanBuildTileOnElement(tile, grid, grid.Item(cell))) {
            return false;
        }
    }
    return true;
}

bool Builder::CanBuildTileOnElement(GridTile& tile, IsometricGrid& /*grid*/, GridElement& element,
                                    bool /*suggestion*/) {
    // Asked for one cell at a time, so a footprint on mixed ground fails at its first unsuitable
    // cell.
    return element.Type() == tile.requiredGridType;
}

} // namespace KestrelEngine
