#pragma once

#include "core/economy/Currencies.h"

#include <cstdint>

namespace MTR {

/// Entry i of the level table describes level i + 1.
struct LevelDefinition {
    /// The total at which the level is reached.
    std::int64_t XP = 0;
    /// Paid on reaching it.
    Currencies Reward;
};

} // namespace MTR
