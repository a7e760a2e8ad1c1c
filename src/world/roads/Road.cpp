/*
 * Works out which sides of a way connect, picks the picture from that, and answers where traffic
 * may go. Types are bit sets, so a crossing matches both of its ways. The heading checks on
 * crossings read the sprite index, so they depend on UpdateSprite having run after the last change
 * beside the piece.
 */
#include "world/roads/Road.h"

#include "engine/render/SpriteRenderer.h"
#include "world/grid/IsometricGrid.h"
#include "world/roads/Bridge.h"

#include <bit>

namespace KestrelEngine {
namespace {

using Type = Road::RoadType;

// Holds for exactly one way. A combination such as 3 fails, and IsBridge then takes it for a
// crossing.
bool IsPlain(int type) {
    return type == Type::Road || type == Type::Path || type == Type::Water || type == Type::Rail;
}

/// The way that runs across a crossing's picture, while the other runs along it; 0 when it is no crossing.
int WayAcross(int type) {
    switch (type) {
    case Type::PathOverRoad:
        return Type::Road;
    case Type::RoadOverWater:
    case Type::PathOverWater:
        return Type::Water;
    case Type::RailOverRoad:
    case Type::RailOverPath:
    case Type::RailOverWater:
        return Type::Rail;
    default:
        return 0;
    }
}

} // namespace

Road* Road::GetRoadOfTypeAt(const IsometricGrid& grid, GridIndex index, int type, bool includeBridges) {
    const GridTile* tile = grid.TileAt(index);
    Road* road = tile ? tile->road() : nullptr;
    return road && RoadsMatch(road->type, type, includeBridges) ? road : nullptr;
}

bool Road::RoadExists(const IsometricGrid& grid, GridIndex index, int type, bool includeBridges) {
    return GetRoadOfTypeAt(grid, index, type, includeBridges);
}

bool Road::RoadsMatch(int type1, int type2, bool includeBridges) {
    // Asked for Water (4), a RoadOverWater (5) matches with bridges, since 5 & 4 is 4, but not
    // without them, since 5 is not 4.
    return includeBridges ? (type1 & type2) != 0 : type1 == type2;
}

void Road::OnCreate() {
    _bridge = Object().GetComponent<Bridge>();
}

bool Road::IsBridge() const {
    return !IsPlain(type);
}

Template Road::getBridgeTemplate(int roadType) const {
    // The position of the single bit is the place in the array: 1, 2, 4 and 8 give 0, 1, 2 and 3.
    // The check keeps out 0 and crossings, which have no place there.
    return IsPlain(roadType) ? bridgeTemplates[std::countr_zero(unsigned(roadType))] : nullptr;
}

void Road::UpdateSprite(IsometricGrid* grid, GridIndex index) {
    if (!grid)
        throw std::invalid_argument("Grid is null.");
    if (index.isInvalid())
        throw std::invalid_argument("Index is invalid.");
    if (!_grid) {
        _grid = grid;
        _gridIndex = index;
    }
    auto* picture = Object().GetComponent<SpriteRenderer>();
    if (!picture)
        return;

    spriteIndex = 0;
    // Each connected side sets its own bit: neighbours to the east and west give 2 + 8 = 10, which
    // RunsEastWest recognises. The stored cell is used, not the argument.
    for (Direction side : AllDirections)
        if (InteractsWithNeighbour(_gridIndex.Step(side), type, interactionMask))
            spriteIndex |= 1 << int(side);
    picture->SetSprite(spriteIndex < std::ssize(sprites) ? sprites[spriteIndex] : nullptr);
    if (_bridge)
        _bridge->UpdateFront(spriteIndex);
}

bool Road::InteractsWithNeighbour(GridIndex index, int ownType, int mask) const {
    // The mask can narrow a crossing to one of its ways: type 5 with mask 1 looks for road only,
    // and with 255 for road or water. If no bit is left, nothing connects.
    return _grid && RoadExists(*_grid, index, ownType & mask, true);
}

bool Road::IsAccessableFrom(Direction direction, int drivingOn) const {
    if (IsPlain(type))
        return true;
    const int across = WayAcross(type);
    // True when the heading follows the crossing's picture. One way must follow it and the other
    // must not. On a RoadOverWater with sprite index 10, road traffic may head east or west, and
    // boats only north or south.
    const bool along = RunsEastWest(spriteIndex) == (direction == Direction::East || direction == Direction::West);
    return across != 0 && along == (drivingOn != across);
}

bool Road::HasAccessableNeighbour(GridIndex index, Direction direction, int drivingOn, bool includeBridges) const {
    const Road* neighbour = _grid ? GetRoadOfTypeAt(*_grid, index, drivingOn, includeBridges) : nullptr;
    return neighbour && neighbour->IsAccessableFrom(direction, drivingOn);
}

bool Road::IsDirectionAccessable(Direction direction, int drivingOn, bool includeBridges) const {
    return IsDirectionAccessable(_gridIndex, direction, drivingOn, includeBridges);
}

bool Road::IsDirectionAccessable(GridIndex from, Direction direction, int drivingOn, bool includeBridges) const {
    // Both pieces must allow the heading. The neighbour alone would let a car turn off a crossing
    // onto a road beside it.
    return HasAccessableNeighbour(from.Step(direction), direction, drivingOn, includeBridges) &&
           IsAccessableFrom(direction, drivingOn);
}

} // namespace KestrelEngine
