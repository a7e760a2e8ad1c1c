/*
 * Clones the sprite in columns 580 apart, each 279 lower than the last. The object itself is (0,
 * 0); row 0 ends at column 1, row 1 at column 3, or earlier at tilesX.
 */
#include "world/decoration/WaterTiler.h"

#include "engine/base/Format.h"

namespace KestrelEngine {

void WaterTiler::OnFirstFrame() {
    RequireTiles(tilesX, "tilesX");
    RequireTiles(tilesY, "tilesY");
    RequireSprite();
    constexpr float DropPerColumn = 279;
    const Vector2 step = Directed({PatternStep, PatternStep});
    for (int row = 0; row < tilesY; ++row)
        for (int column = row == 0 ? 1 : 0; column < tilesX && column / 2 <= row; ++column)
            Clone({step.x * float(column), step.y * float(row) - DropPerColumn * float(column)},
                  Format("{0}, {1}", column, row));
}

} // namespace KestrelEngine
