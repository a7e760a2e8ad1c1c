#pragma once

#include "world/decoration/Tiler.h"

namespace KestrelEngine {

/// Fills a rectangle with its sprite, edge to edge.
class SpriteTiler : public Tiler {
public:
    void OnFirstFrame() override;

    int tilesY = 1;
};

} // namespace KestrelEngine
