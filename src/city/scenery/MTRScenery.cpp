/*
 * Sets the price, reward and duration of clearing a rock from constants and the player's level.
 * FinaliseDemolish draws the XP, pays it and shows it.
 */
#include "city/scenery/MTRScenery.h"

#include "city/state/CityAchievements.h"
#include "city/state/MTRGameState.h"
#include "engine/base/Random.h"
#include "life/plings/IconManager.h"

namespace MTR {
namespace {

constexpr int BaseDemolishCost = 2500;
constexpr int DemolishCostPerLevel = 500;

constexpr struct {
    int fromLevel;
    int least;
    int most;
} DemolishXP[] = {{50, 25, 150}, {25, 20, 100}, {10, 10, 50}, {0, 5, 25}};

} // namespace

Currencies MTRScenery::getDemolishCost() const {
    // At level 10 this is 10 * 500 + 2500 = 7500.
    return {CurrencyNames::Cash, MTRGameState::Instance()->Level() * DemolishCostPerLevel + BaseDemolishCost};
}

int MTRScenery::GetDemolishXP() const {
    // Rows run from the highest level down, and the first match wins: level 30 passes over 50 and
    // draws from 20 to 100.
    for (const auto& [fromLevel, least, most] : DemolishXP)
        if (MTRGameState::Instance()->Level() >= fromLevel)
            return Random::Range(least, most + 1);
    return 0;
}

void MTRScenery::FinaliseDemolish() {
    CountAchievement(AchievementType::Remove_Rocks);
    // Drawn once, so the icon shows the amount paid.
    const int xp = GetDemolishXP();
    MTRGameState::Instance()->EarnCurrencies({CurrencyNames::XP, xp});
    if (IconManager* icons = IconManager::InstanceIfAvailable())
        icons->Show(PlingType::XP, std::to_string(xp), Object().Position());
}

void MTRScenery::StartDemolishing() {
    demolishTime = getDemolishTime();
    Scenery::StartDemolishing();
}

} // namespace MTR
