/*
 * Looks up an achievement type's text key by position, so the table must follow the enum's order;
 * `at` throws `std::out_of_range` for a value past the end.
 */
#include "life/achievements/AchievementType.h"

#include <array>

namespace MTREnums {

const char* KeyOf(AchievementType type) {
    static constexpr std::array Keys{"CitizenSmiles", "CitizenGifts",     "Buildings",     "Population",    "Employees",
                                     "Upgrades",      "MinutesPlayed",    "WatchVideoAds", "Expansions",    "Speedups",
                                     "Remove_Rocks",  "Upgrades_Level10", "InviteFriends", "ChristmasGifts"};
    return Keys.at(std::size_t(type));
}

} // namespace MTREnums
