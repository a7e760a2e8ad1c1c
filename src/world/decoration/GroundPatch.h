#pragma once

#include "core/Namespaces.h"
#include "engine/render/Image.h"

namespace KestrelEngine {

/// A rectangle of the ground's picture at one level of detail. Pixel (0, 0) has its top left on the grid's top corner.
struct GroundPatch {
    /// Level 0 is as fine as the buildings; each further one halves it.
    static constexpr int Levels = 5;
    static constexpr Vector2 CellSize{100, 50};

    static constexpr float PixelsPerUnit(int level) { return 1.28f / float(1 << level); }
    /// Of a point (u, v) of the grid, in the grid's units.
    static constexpr Vector2 PositionOf(float u, float v) {
        return {(u - v) * CellSize.x / 2, (u + v) * CellSize.y / -2};
    }

    /// In the grid's units, y up.
    Rect Area() const {
        const float size = 1 / PixelsPerUnit(level);
        return {float(pixels.x) * size, float(-pixels.y - pixels.height) * size, float(pixels.width) * size,
                float(pixels.height) * size};
    }

    int level = 0;
    PixelRect pixels;
};

} // namespace KestrelEngine
