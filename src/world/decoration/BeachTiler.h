#pragma once

#include "world/decoration/Tiler.h"

namespace KestrelEngine {

/// Lays one row of clones down an edge of the grid. `reverseY` has no effect on it.
class BeachTiler : public Tiler {
public:
    void OnFirstFrame() override;
};

} // namespace KestrelEngine
