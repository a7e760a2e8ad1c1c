/*
 * Clones the sprite into a grid, one sprite size apart, after both counts are checked. Place (0,
 * 0) is skipped, since the object itself fills it.
 */
#include "world/decoration/SpriteTiler.h"

#include "engine/base/Format.h"

namespace KestrelEngine {

void SpriteTiler::OnFirstFrame() {
    RequireTiles(tilesX, "tilesX");
    RequireTiles(tilesY, "tilesY");
    const Vector2 step = Directed(RequireSprite().Size());
    for (int row = 0; row < tilesY; ++row)
        for (int column = row == 0 ? 1 : 0; column < tilesX; ++column)
            Clone({step.x * float(column), step.y * float(row)}, Format("{0}, {1}", column, row));
}

} // namespace KestrelEngine
