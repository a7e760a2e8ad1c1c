#pragma once

#include "world/decoration/Tiler.h"

namespace KestrelEngine {

/// Fills the sea beside a coast: each column sits lower than the last, and far columns leave out their first rows.
class WaterTiler : public Tiler {
public:
    void OnFirstFrame() override;

    int tilesY = 1;
};

} // namespace KestrelEngine
