/*
 * Applies the rules of owned land to building: which cells a tile may stand on, what a forced tile
 * clears away, and how the cells are coloured. A cell's colour follows from its lock, its type and
 * its tile, so building, destroying, unlocking and hiding tiles all lead to a recolouring.
 * Unlocked blocks beside the river also bring a bridge, both on the first frame and when they are
 * unlocked later.
 */
#include "city/land/MTRBuilder.h"

#include "city/land/MTRExpansions.h"
#include "world/building/Scenery.h"
#include "world/grid/GridOverlay.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"

namespace MTR {
namespace {

/// The river runs between these two columns of blocks, and either of them brings the bridge.
constexpr int WestBankBlockU = 1;
constexpr int EastBankBlockU = 2;

// Pairs a row of blocks with the cell where its bridge is built. Blocks in other rows bring none.
constexpr struct {
    int blockV;
    GridIndex cell;
} Bridges[] = {{5, {21, 58}}, {6, {21, 65}}, {7, {21, 73}}};

bool IsRock(const GridTile& tile) {
    return tile.Object().GetComponent<Scenery>();
}

} // namespace

void MTRBuilder::OnFirstFrame() {
    Builder::OnFirstFrame();
    UpdateAllColors();
    // Covers the blocks that are already unlocked at the start; later ones get their bridge
    // through `ExpansionBlockDidUnlock`.
    for (const ExpansionBlock* block : Land().Blocks())
        if (block->Unlocked())
            PlaceBridge(*block);
}

MTRExpansions& MTRBuilder::Land() {
    if (!land)
        land = IsometricIsland::Current(*this)->Object().GetComponent<MTRExpansions>();
    return *land;
}

bool MTRBuilder::CanBuildTile(GridTile& tile, IsometricGrid& grid, GridIndex index, bool mirrored, bool forced,
                              bool suggestion) {
    // Holds for forced building too, since the cells of the area are looked up on the grid
    // afterwards.
    if (!FitsOnGrid(tile, grid, index, mirrored))
        return false;
    const Footprint area{index, tile.size().MirroredIf(mirrored)};
    // Skips the checks of lock and ground, and destroys what stands in the way during this very
    // call. Ask with `forced` only when the tile is really going to be built.
    if (forced) {
        ClearAway(tile, grid, area);
        return true;
    }

    int matching = 0;
    for (GridIndex cell : area) {
        GridElement& element = grid.Item(cell);
        if (element.Tile() || !CanBuildTileOnElement(tile, grid, element, suggestion))
            return false;
        matching += element.Type() == tile.requiredGridType;
    }
    // Only a shore tile gets here with cells that do not match, and those are water.
    const int leastShoreCells = std::max(2, std::max(area.size.u, area.size.v) - 2);
    // A shore tile of 5 by 3 needs max(2, 5 - 2) = 3 shore cells, and one of 3 by 3 needs 2.
    return tile.requiredGridType != ElementType::Shore || matching >= leastShoreCells;
}

void MTRBuilder::ClearAway(const GridTile& tile, IsometricGrid& grid, const Footprint& area) {
    for (GridIndex cell : area) {
        if (GridTile* obstacle = grid.TileAt(cell)) {
            // Rocks go without a word, while the loss of any other tile is reported before it is
            // destroyed.
            if (!IsRock(*obstacle))
                WarnOfRemoval(tile, area.anchor, *obstacle, cell);
            DestroyTile(obstacle);
        }
    }
}

bool MTRBuilder::CanBuildTileOnElement(GridTile& tile, IsometricGrid& grid, GridElement& element, bool suggestion) {
    // A shore tile over water skips the base class's check, but the cell must still pass the test
    // of ownership below.
    const bool reachesIntoWater = tile.requiredGridType == ElementType::Shore && element.Type() == ElementType::Water;
    if (!reachesIntoWater && !Builder::CanBuildTileOnElement(tile, grid, element, suggestion))
        return false;
    // The player may own no water yet, and is better shown where it is than left with a red preview inland.
    return (suggestion && tile.requiredGridType <= ElementType::Shore) || element.Unlocked();
}

void MTRBuilder::SetTilesHidden(bool hidden) {
    // Compared before the base class takes over the new value. Recolouring goes through the whole
    // grid, so it is done only on a real change.
    const bool changed = hidden != tilesHidden();
    Builder::SetTilesHidden(hidden);
    if (changed)
        UpdateAllColors();
}

void MTRBuilder::DidBuildTile(GridTile& tile, GridIndex index, GridSize size, bool mirrored) {
    Builder::DidBuildTile(tile, index, size, mirrored);
    UpdateColors({index, size});
}

void MTRBuilder::DidDestroyTile(GridTile& tile, GridIndex index, GridSize size) {
    Builder::DidDestroyTile(tile, index, size);
    // With an invalid index there are no cells to recolour.
    if (!index.isInvalid())
        UpdateColors({index, size});
}

void MTRBuilder::ExpansionBlockDidUnlock(MTRExpansions& expansions, const ExpansionBlock& block) {
    for (GridElement* cell : block.Cells()) {
        // The lock must go first, because `UpdateColor` leaves a locked cell transparent.
        cell->SetUnlocked(true);
        UpdateColor(*cell);
        expansions.DidUnlockTileWithType(cell->Type());
    }
    PlaceBridge(block);
}

void MTRBuilder::UpdateColor(GridElement& cell) const {
    const GridTile* tile = cell.Tile();
    Color color = GridOverlay::TransparentColor();
    // Locked cells and open sea stay transparent. A free cell shows as available, and an occupied
    // one is coloured only while its tile is hidden, with separate switches for roads and for
    // everything else.
    if (cell.Unlocked() && cell.Type() >= 0) {
        if (!tile)
            color = AvailableElementColor();
        else if (tile->road() ? roadsHidden() : tilesHidden())
            color = OccupiedElementColor();
    }
    cell.SetColor(color);
}

void MTRBuilder::UpdateColors(const Footprint& area) const {
    IsometricGrid& grid = *Grid();
    // Cells of the area beyond the edge of the grid are skipped.
    for (GridIndex cell : area)
        if (grid.Contains(cell))
            UpdateColor(grid.Item(cell));
}

void MTRBuilder::UpdateAllColors() const {
    for (GridElement& cell : Grid()->Elements())
        UpdateColor(cell);
}

void MTRBuilder::PlaceBridge(const ExpansionBlock& block) {
    if (!bridgeTemplate || (block.U() != WestBankBlockU && block.U() != EastBankBlockU))
        return;
    // When the second bank is unlocked and the bridge from the first still stands, its cells are
    // taken, so `IsFree` prevents another one.
    for (const auto& [blockV, cell] : Bridges)
        // The player may have removed the bridge and put a building of their own in its way.
        if (blockV == block.V() && IsFree(*Grid(), {cell, bridgeTemplate.GetComponent<GridTile>()->size()}))
            BuildAt(bridgeTemplate, cell, false, true);
}

bool MTRBuilder::IsFree(const IsometricGrid& grid, const Footprint& area) {
    // A cell outside the grid counts as taken, and is ruled out before its tile is looked up.
    for (GridIndex cell : area)
        if (!grid.Contains(cell) || grid.TileAt(cell))
            return false;
    return true;
}

} // namespace MTR
