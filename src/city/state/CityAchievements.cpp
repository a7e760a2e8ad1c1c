/*
 * Adds to an achievement's count through the manager on the game state's object, and does nothing
 * without that component.
 */
#include "city/state/CityAchievements.h"

#include "city/state/MTRGameState.h"
#include "life/achievements/MTRAchievementManager.h"

namespace MTR {

void CountAchievement(AchievementType type, int amount) {
    if (const auto* achievements = MTRGameState::Instance()->Object().GetComponent<MTRAchievementManager>())
        achievements->Get(type).Add(amount);
}

} // namespace MTR
