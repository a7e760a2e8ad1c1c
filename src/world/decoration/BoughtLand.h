#pragma once

#include "core/Namespaces.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace KestrelEngine {

/// The ground's own copy of which cells are unlocked.
class BoughtLand {
public:
    using Test = std::function<bool(int u, int v)>;

    BoughtLand(int sizeU, int sizeV);

    /// Asks about every cell. The result covers those that changed, in the grid's units.
    std::optional<Rect> Update(const Test& isUnlocked);

    /// How far a grid point lies inside the bought land, in cells from -0.5 to 0.5. Corners come out rounded.
    float Depth(float u, float v) const;

private:
    float At(int u, int v) const;

    int sizeU;
    int sizeV;
    std::vector<std::uint8_t> unlocked;
};

} // namespace KestrelEngine
