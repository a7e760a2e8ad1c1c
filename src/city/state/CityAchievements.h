#pragma once

#include "life/achievements/AchievementType.h"

namespace MTR {

/// Adds to the island's achievement of that type. Does nothing on an island without achievements.
void CountAchievement(AchievementType type, int amount = 1);

} // namespace MTR
