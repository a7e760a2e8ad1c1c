/*
 * Remembers the lock state of each cell, reports the area that changed since the last update, and
 * turns the cells into a smooth depth by blending neighbours.
 */
#include "world/decoration/BoughtLand.h"

#include "world/decoration/GroundPatch.h"

namespace KestrelEngine {

BoughtLand::BoughtLand(int sizeU, int sizeV) : sizeU(sizeU), sizeV(sizeV), unlocked(std::size_t(sizeU * sizeV)) {}

std::optional<Rect> BoughtLand::Update(const Test& isUnlocked) {
    std::optional<Rect> changed;
    for (int v = 0; v < sizeV; ++v) {
        for (int u = 0; u < sizeU; ++u) {
            std::uint8_t& known = unlocked[v * sizeU + u];
            if (isUnlocked(u, v) == bool(known))
                continue;
            known = !known;
            const Vector2 middle = GroundPatch::PositionOf(float(u) + 0.5f, float(v) + 0.5f);
            const Rect cell = Rect::Between(middle - GroundPatch::CellSize / 2, middle + GroundPatch::CellSize / 2);
            changed = changed ? changed->Union(cell) : cell;
        }
    }
    return changed;
}

// The middle of an unlocked cell has depth 0.5. For u = 3, x is 4.5, so columns 2 and 3 weigh half
// each: on a straight border between bought and locked land the depth is 0.
float BoughtLand::Depth(float u, float v) const {
    if (u < -1 || v < -1 || u > float(sizeU + 1) || v > float(sizeV + 1))
        return -0.5f;
    // Between the middles of four cells; shifted to be positive, so that truncating rounds down.
    const float x = u + 1.5f, y = v + 1.5f;
    const int left = int(x) - 2, top = int(y) - 2;
    const float across = x - float(int(x)), down = y - float(int(y));
    const auto row = [&](int index) { return At(left, index) * (1 - across) + At(left + 1, index) * across; };
    return row(top) * (1 - down) + row(top + 1) * down - 0.5f;
}

// Cells outside the grid count as locked, so the depth also falls off at the grid's edge.
float BoughtLand::At(int u, int v) const {
    return u >= 0 && v >= 0 && u < sizeU && v < sizeV ? float(unlocked[v * sizeU + u]) : 0.f;
}

} // namespace KestrelEngine
