#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "world/grid/ElementType.h"
#include "world/grid/GridIndex.h"

namespace KestrelEngine {

class GridTile;
class IsometricGrid;

/// One cell of the grid. It lives exactly as long as its grid.
class GridElement {
public:
    GridElement(IsometricGrid& grid, GridIndex index, int type, const Bounds& islandBounds);

    GridIndex Index() const { return index; }
    /// An `ElementType`.
    int Type() const { return type; }
    IsometricGrid& Grid() const { return *grid; }
    /// The diamond's bottom corner, in the grid's own space.
    Vector2 Origin() const { return origin; }

    /// What covers the cell, or null.
    GridTile* Tile() const { return tile; }
    void SetTile(GridTile* covering);

    /// Its land block is bought.
    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value);

    /// Shown by the grid's overlay.
    Vantor::Color Color() const { return color; }
    void SetColor(Vantor::Color value);

    /// Any, and all, of its corners lie inside the island's bounds.
    bool IsVisible() const { return topVisible || leftVisible || rightVisible || bottomVisible; }
    bool IsFullyVisible() const { return topVisible && leftVisible && rightVisible && bottomVisible; }

private:
    GridIndex index;
    int type;
    Vantor::Color color = Vantor::Color::Clear();
    Ref<GridTile> tile;
    bool unlocked = false;
    IsometricGrid* grid;
    Vector2 origin;
    bool topVisible;
    bool leftVisible;
    bool rightVisible;
    bool bottomVisible;
};

} // namespace KestrelEngine
