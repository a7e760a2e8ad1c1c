/*
 * Works out once, at construction, where a cell's diamond lies and which of its corners are inside
 * the island's bounds, then passes on later changes. The setters ignore a value the cell already
 * has, so the grid's change counters and overlay hear only of real changes.
 */
#include "world/grid/GridElement.h"

#include "world/grid/GridOverlay.h"
#include "world/grid/GridTile.h"
#include "world/grid/IsometricGrid.h"

namespace KestrelEngine {

GridElement::GridElement(IsometricGrid& grid, GridIndex index, int type, const Bounds& islandBounds)
    : index(index), type(type), grid(&grid) {
    const Vector2 diamond = grid.elementSize;
    // A cell's grid point is its top corner; one diamond height lower is the bottom one.
    origin = grid.GetPositionForGridPoint(GridPoint(index)) - Vector2{0, diamond.y};

    const Vector3 bottom = grid.Object().Position() + origin;
    bottomVisible = islandBounds.Contains(bottom);
    leftVisible = islandBounds.Contains({bottom.x - diamond.x / 2, bottom.y + diamond.y / 2});
    rightVisible = islandBounds.Contains({bottom.x + diamond.x / 2, bottom.y + diamond.y / 2});
    topVisible = islandBounds.Contains({bottom.x, bottom.y + diamond.y});
}

void GridElement::SetTile(GridTile* covering) {
    // Null counts as a value too: covering and clearing a cell are two changes.
    if (covering != tile)
        ++grid->tileChanges;
    tile = covering;
}

void GridElement::SetUnlocked(bool value) {
    if (value == unlocked)
        return;
    unlocked = value;
    ++grid->unlockChanges;
}

void GridElement::SetColor(Vantor::Color value) {
    if (value == color)
        return;
    color = value;
    if (GridOverlay* overlay = grid->Overlay())
        overlay->SetColor(index, color);
}

} // namespace KestrelEngine
