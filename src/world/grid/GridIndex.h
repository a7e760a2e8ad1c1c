#pragma once

#include "core/Namespaces.h"

#include <cstddef>
#include <string>

// The small values that name cells, points, footprints and sides. +u runs down-right on screen and +v down-left.

namespace KestrelEngine {

struct GridPoint;

/// North is v - 1, east u + 1, south v + 1 and west u - 1.
enum class Direction { North, East, South, West };

inline constexpr Direction AllDirections[] = {Direction::North, Direction::East, Direction::South, Direction::West};

/// One cell.
struct GridIndex {
    static const GridIndex invalid;

    constexpr GridIndex() = default;
    constexpr GridIndex(int u, int v) : u(u), v(v) {}
    /// Rounded, with halves going to the even neighbour.
    explicit GridIndex(GridPoint point);

    /// Says nothing about the grid's upper bounds.
    constexpr bool isInvalid() const { return u < 0 || v < 0; }
    /// The cell on that side, inside the grid or not.
    GridIndex Step(Direction direction) const;

    int GetHashCode() const { return int(unsigned(u) + 1000u * unsigned(v)); }
    /// "(12,40)", which is part of the save format.
    std::string ToString() const;
    bool operator==(const GridIndex&) const = default;

    int u = 0;
    int v = 0;
};

inline constexpr GridIndex GridIndex::invalid{-1, -1};

/// A position in cells. Point (u, v) is the top corner of cell (u, v).
struct GridPoint {
    constexpr GridPoint() = default;
    constexpr GridPoint(float u, float v) : u(u), v(v) {}
    constexpr explicit GridPoint(GridIndex index, bool center = false)
        : u(float(index.u) + (center ? 0.5f : 0)), v(float(index.v) + (center ? 0.5f : 0)) {}

    float DistanceTo(GridPoint other) const;
    /// "(1.5, 2)"
    std::string ToString() const;
    bool operator==(const GridPoint&) const = default;

    float u = 0;
    float v = 0;
};

/// A footprint, or the size of the grid.
struct GridSize {
    constexpr GridSize() = default;
    constexpr GridSize(int u, int v) : u(u), v(v) {}

    /// Mirroring a picture exchanges the two axes.
    constexpr GridSize MirroredIf(bool mirrored) const { return mirrored ? GridSize(v, u) : *this; }
    /// "(2x3)"
    std::string ToString() const;
    bool operator==(const GridSize&) const = default;

    int u = 0;
    int v = 0;
};

} // namespace KestrelEngine

template <>
struct std::hash<KestrelEngine::GridIndex> {
    std::size_t operator()(KestrelEngine::GridIndex index) const { return std::size_t(index.GetHashCode()); }
};
