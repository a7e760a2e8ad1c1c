#pragma once

#include "core/Namespaces.h"

namespace MTREnums {

enum class AchievementType {
    CitizenSmiles,
    CitizenGifts,
    Buildings,
    Population,
    Employees,
    Upgrades,
    MinutesPlayed,
    WatchVideoAds,
    Expansions,
    Speedups,
    Remove_Rocks,
    Upgrades_Level10,
    InviteFriends,
    ChristmasGifts,
};

inline constexpr int AchievementTypeCount = int(AchievementType::ChristmasGifts) + 1;

/// The key of its definition, which is its name.
const char* KeyOf(AchievementType type);

} // namespace MTREnums
