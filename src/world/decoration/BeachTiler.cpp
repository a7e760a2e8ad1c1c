/*
 * Places `tilesX` - 1 clones at even steps along a slanting line, counting the original as the
 * first tile.
 */
#include "world/decoration/BeachTiler.h"

#include "engine/base/Format.h"

namespace KestrelEngine {

void BeachTiler::OnFirstFrame() {
    RequireTiles(tilesX, "tilesX");
    RequireSprite();
    const Vector2 step{reverseX ? -PatternStep : PatternStep, -PatternStep / 2};
    for (int i = 1; i < tilesX; ++i)
        Clone(step * float(i), ToText(i));
}

} // namespace KestrelEngine
