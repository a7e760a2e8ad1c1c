#pragma once

#include "engine/render/Sprite.h"
#include "world/grid/GridTile.h"

namespace KestrelEngine {

/// Keeps the front part of a crossing's picture in front of the traffic that passes.
class Bridge : public Component, public ITileListener {
public:
    void OnGridTileStatusChanged(GridTile::Status oldStatus) override;
    void OnGridTileHiddenChanged() override;

    /// Shows the front that goes with the piece's picture.
    void UpdateFront(int spriteIndex);

    /// Traffic of that way climbs over the front instead of passing behind it.
    bool Carries(int roadType) const { return roadType == raisedWay; }
    /// How far the raised way is above the ground, `distance` cells from the middle of the piece.
    float DeckHeightAt(float distance) const;

    /// A child with a `SpriteRenderer`.
    Ref<SceneObject> front;
    /// By `Road::SpriteIndex`. Without them the front keeps its picture.
    std::vector<Sprite> frontSprites;
    /// The `Road::RoadType` that runs above the ground, if any; its height in world units; and its ramps in cells.
    int raisedWay = 0;
    float deckHeight = 0;
    float rampLength = 0.5f;

private:
    bool didFixFrontZ = false;
};

} // namespace KestrelEngine
