/*
 * Rounds, steps, measures and prints the small grid values; none of it checks a result against a
 * grid's size.
 */
#include "world/grid/GridIndex.h"

#include "engine/base/Format.h"
#include "engine/base/Geometry.h"
#include "engine/base/Math.h"

namespace KestrelEngine {

GridIndex::GridIndex(GridPoint point) : u(Math::RoundToInt(point.u)), v(Math::RoundToInt(point.v)) {}

GridIndex GridIndex::Step(Direction direction) const {
    switch (direction) {
    case Direction::North:
        return {u, v - 1};
    case Direction::East:
        return {u + 1, v};
    case Direction::South:
        return {u, v + 1};
    case Direction::West:
        return {u - 1, v};
    }
    // Reached only by a value outside the four directions, which leaves the cell unchanged.
    return *this;
}

std::string GridIndex::ToString() const {
    // TileKey appends this text to its prefix, and CheckTilesHaveCells takes the brackets off
    // again, so all three must change together.
    return "(" + std::to_string(u) + "," + std::to_string(v) + ")";
}

float GridPoint::DistanceTo(GridPoint other) const {
    return Vector2{u - other.u, v - other.v}.Length();
}

std::string GridPoint::ToString() const {
    return Format("({0}, {1})", u, v);
}

std::string GridSize::ToString() const {
    return Format("({0}x{1})", u, v);
}

} // namespace KestrelEngine
