#pragma once

namespace MTREnums {

/// The ground of a cell. Kept as a plain `int`, since the island's table has other values too: -1 is open sea.
struct ElementType {
    enum : int { Water, Shore, Beach, Land };
};

} // namespace MTREnums
