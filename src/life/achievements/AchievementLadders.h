#pragma once

#include "core/achievements/AchievementLevel.h"
#include "life/achievements/AchievementType.h"

#include <vector>

namespace MTR {

/// An achievement's thresholds and rewards, in ascending order. With `reducedGold` most rewards are one gold lower.
std::vector<AchievementLevel> LadderOf(AchievementType type, bool reducedGold);

} // namespace MTR
