/*
 * Holds a tile's anchor, mirroring, status and visibility, and derives its place in the scene from
 * them. SetIndex and SetMirrored only store, so UpdateTransform must follow before the picture
 * moves or flips. Status and hidden changes are sent to listeners on the tile's object after the
 * new value is stored.
 */
#include "world/grid/GridTile.h"

#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/IsometricGrid.h"
#include "world/roads/Road.h"

namespace KestrelEngine {

void GridTile::OnCreate() {
    if (gridSizeU <= 0 || gridSizeV <= 0) {
        const std::string culprit = gridSizeU <= 0 ? "gridSizeU" : "gridSizeV";
        throw std::invalid_argument("A tile's grid sizes must be larger than 0. (" + culprit + ")");
    }
    renderer = Object().GetComponent<SpriteRenderer>();
    collider = Object().GetComponent<Vantor::Collider2D>();
    _road = Object().GetComponent<Road>();
}

void GridTile::SetStatus(Status value) {
    // Listeners get the old status as argument and read the new one from status().
    if (const Status previous = std::exchange(_status, value); previous != value)
        Object().Send(&ITileListener::OnGridTileStatusChanged, previous);
}

// The anchor's far corner less half the extent: anchor (5,7) with size 2x3 covers u 4 to 5 and v 5
// to 7, so the middle is (5, 6.5).
GridPoint GridTile::middle() const {
    const GridSize extent = currentSize();
    return {float(_index.u + 1) - float(extent.u) * 0.5f, float(_index.v + 1) - float(extent.v) * 0.5f};
}

void GridTile::SetHidden(bool value) {
    // For a tile that can't hide, a request to hide counts as a request to show.
    const bool effective = value && canHide;
    if (std::exchange(_hidden, effective) == effective)
        return;
    SetShown(Object(), !_hidden);
    Object().Send(&ITileListener::OnGridTileHiddenChanged);
}

IsometricGrid* GridTile::grid() const {
    // Looked up on first use and then kept; while there is no grid above, each call searches
    // again.
    if (!_grid)
        _grid = Object().GetComponentInParent<IsometricGrid>();
    return _grid;
}

GridElement* GridTile::element() const {
    IsometricGrid* owner = grid();
    return owner && owner->Contains(_index) ? &owner->Item(_index) : nullptr;
}

void GridTile::SetRenderer(SpriteRenderer* value) {
    renderer = value;
}

void GridTile::SetCollider2D(Vantor::Collider2D* value) {
    collider = value;
}

void GridTile::UpdateTransform() {
    const GridElement* anchor = element();
    // Going through element() also fills _grid, which the next lines use without a check.
    if (!anchor)
        return;
    const float depth = _grid->GetZForGridPoint(middle()) + (_road ? _grid->zRoadOffset : 0);
    Object().SetLocalPosition({offset + anchor->Origin(), depth});
    Object().SetLocalScale({_mirrored ? -1.f : 1.f, 1});
    // The flip above reaches child objects too, so the icon has to be turned back each time.
    if (auto* icons = Object().GetComponent<GridTileIcon>())
        icons->KeepUnmirrored();
}

void GridTile::SetShown(SceneObject& object, bool shown) {
    if (auto* picture = object.GetComponent<Vantor::Renderer>())
        picture->SetEnabled(shown);
    if (auto* shape = object.GetComponent<Vantor::Collider2D>())
        shape->SetEnabled(shown);
}

} // namespace KestrelEngine
