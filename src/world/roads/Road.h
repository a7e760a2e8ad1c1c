#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "world/grid/GridIndex.h"

#include <array>

namespace KestrelEngine {

class Bridge;
class IsometricGrid;

/// A piece of road, path, river or rail, or a crossing of two of them, beside a `GridTile`. It chooses its picture by
/// its neighbours and tells vehicles where they may go.
class Road : public Component {
public:
    /// Bits, kept as a plain `int`. A crossing has those of both its ways.
    struct RoadType {
        enum : int {
            Road = 1,
            Path = 2,
            PathOverRoad = 3,
            Water = 4,
            RoadOverWater = 5,
            PathOverWater = 6,
            Rail = 8,
            RailOverRoad = 9,
            RailOverPath = 10,
            RailOverWater = 12
        };
    };

    static constexpr int SpriteCount = 16;

    /// The piece of exactly that type on the cell, or with `includeBridges` one that shares a way with it; else null.
    static Road* GetRoadOfTypeAt(const IsometricGrid& grid, GridIndex index, int type, bool includeBridges);
    static bool RoadExists(const IsometricGrid& grid, GridIndex index, int type, bool includeBridges = false);
    static bool RoadsMatch(int type1, int type2, bool includeBridges);
    /// Whether a crossing with that `SpriteIndex` is pictured from east to west.
    static bool RunsEastWest(int spriteIndex) { return spriteIndex == 2 || spriteIndex == 8 || spriteIndex == 10; }

    void OnCreate() override;

    bool IsRail() const { return type == RoadType::Rail; }
    bool IsBridge() const;
    /// Null for a piece whose picture has no front.
    Bridge* bridge() const { return _bridge; }
    /// Its cell, from its first picture on.
    GridIndex gridIndex() const { return _gridIndex; }

    /// The crossing to put where this way is drawn across a plain piece of that type; may be none.
    Template getBridgeTemplate(int roadType) const;
    bool canBuildBridgeOver(int roadType) const { return bool(getBridgeTemplate(roadType)); }

    /// The connected sides: north 1, east 2, south 4, west 8.
    int SpriteIndex() const { return spriteIndex; }
    /// A piece never moves: it keeps the grid and the cell of the first call.
    void UpdateSprite(IsometricGrid* grid, GridIndex index);
    bool InteractsWithNeighbour(GridIndex index, int ownType, int mask) const;

    /// Whether traffic of the way `drivingOn` may pass over this piece in that direction.
    bool IsAccessableFrom(Direction direction, int drivingOn) const;
    bool HasAccessableNeighbour(GridIndex index, Direction direction, int drivingOn, bool includeBridges) const;
    /// Whether it may also go on to the next cell. `from` matters on a piece that is longer than one cell.
    bool IsDirectionAccessable(Direction direction, int drivingOn, bool includeBridges) const;
    bool IsDirectionAccessable(GridIndex from, Direction direction, int drivingOn, bool includeBridges) const;

    int type = RoadType::Road;
    /// The ways of this piece whose neighbours choose its picture.
    int interactionMask = 255;
    /// By `SpriteIndex`.
    std::vector<Sprite> sprites;
    /// For drawing across a road, a path, a river and a rail.
    std::array<Template, 4> bridgeTemplates;

private:
    Ref<IsometricGrid> _grid;
    GridIndex _gridIndex = GridIndex::invalid;
    int spriteIndex = 0;
    Ref<Bridge> _bridge;
};

} // namespace KestrelEngine
