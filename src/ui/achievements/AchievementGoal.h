#pragma once

#include "core/Namespaces.h"
#include "core/economy/Currencies.h"
#include <string>

namespace KestrelEngine {
class AchievementDefinition;
}

namespace MTR {

/// One level of an achievement, as the popups show it.
struct AchievementGoal {
    /// A level past the ladder has no reward.
    static AchievementGoal At(const AchievementDefinition& definition, int level);
    /// The title without a number, for when every level has been reached.
    static std::string MaxedOutTitle(const AchievementDefinition& definition);

    std::string title;
    float target = 0;
    Currencies reward;
};

} // namespace MTR
