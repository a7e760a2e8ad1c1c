#pragma once

namespace KestrelEngine {

/// The limits within which an editor may set a minimum and a maximum. It has no effect at run time.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

} // namespace KestrelEngine
