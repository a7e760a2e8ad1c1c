#include "world/roads/Bridge.h"

#include "engine/base/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "world/grid/IsometricGrid.h"

namespace KestrelEngine {
namespace {

/// At the depth of the cell this far to the south, the front is nearer than anything on its own cell.
constexpr int FrontRows = 2;

} // namespace

void Bridge::OnGridTileStatusChanged(GridTile::Status /*oldStatus*/) {
    const GridTile& tile = *Object().GetComponent<GridTile>();
    const bool shown = tile.status() == GridTile::Status::Preview || tile.status() == GridTile::Status::Created;
    if (!front || didFixFrontZ || !shown || !tile.element())
        return;
    const float depth = tile.grid()->GetZForGridIndex({tile.index().u, tile.index().v + FrontRows});
    front->SetLocalPosition({front->LocalPosition().XY(), depth - Object().LocalPosition().z});
    didFixFrontZ = true;
}

void Bridge::OnGridTileHiddenChanged() {
    if (front)
        GridTile::SetShown(*front, !Object().GetComponent<GridTile>()->hidden());
}

void Bridge::UpdateFront(int spriteIndex) {
    auto* picture = front ? front->GetComponent<SpriteRenderer>() : nullptr;
    if (picture && spriteIndex < std::ssize(frontSprites))
        picture->SetSprite(frontSprites[spriteIndex]);
}

float Bridge::DeckHeightAt(float distance) const {
    return deckHeight * Math::Clamp01((0.5f - distance) / rampLength);
}

} // namespace KestrelEngine
