#pragma once

#include "core/economy/Currencies.h"

namespace KestrelEngine {

/// One rung of an achievement's ladder.
struct AchievementLevel {
    AchievementLevel() = default;
    AchievementLevel(int value, Currencies reward) : Value(value), Reward(std::move(reward)) {}

    /// Counted from zero, not from the rung below.
    int Value = 0;
    Currencies Reward;
};

} // namespace KestrelEngine
