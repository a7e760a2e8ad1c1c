#pragma once

#include "world/grid/GridIndex.h"

namespace KestrelEngine {

/// The cells that a tile covers. Its anchor is the corner with the largest u and v, and the walk starts there, row by
/// row.
///
///     for (GridIndex cell : Footprint{index, size}) ...
struct Footprint {
    struct Iterator {
        GridIndex operator*() const {
            return {area->anchor.u - step % area->size.u, area->anchor.v - step / area->size.u};
        }
        void operator++() { ++step; }
        bool operator==(const Iterator&) const = default;

        const Footprint* area;
        int step;
    };

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size.u * size.v}; }

    bool Overlaps(const Footprint& other) const {
        return anchor.u - size.u < other.anchor.u && other.anchor.u - other.size.u < anchor.u &&
               anchor.v - size.v < other.anchor.v && other.anchor.v - other.size.v < anchor.v;
    }

    GridIndex anchor;
    GridSize size;
};

} // namespace KestrelEngine
