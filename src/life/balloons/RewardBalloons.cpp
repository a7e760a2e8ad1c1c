/*
 * Pays the player for a tapped balloon: the shared tap handler calls Give, which books the reward
 * and returns its icon and amount, shows both over the vehicle and then runs the base handling.
 * Gifts and smiles add one to an achievement count, while cash and XP earn a random amount that
 * grows with the level.
 */
#include "life/balloons/RewardBalloons.h"

#include "city/state/MTRGameState.h"
#include "core/economy/Formatter.h"
#include "engine/base/Random.h"
#include "life/achievements/MTRAchievementManager.h"
#include "life/balloons/VehicleWithMission.h"
#include "life/plings/IconManager.h"
#include "world/vehicles/Vehicle.h"

namespace MTR {
namespace {

constexpr int LevelsPerRewardStep = 10;
/// Of the housing.
constexpr std::int64_t SmilingHappinessPercent = 105;

} // namespace

void RewardBalloon::OnIconClicked(const std::shared_ptr<VehicleWithMission>& vehicleWithMission) {
    const auto [pling, amount] = Give();
    // The vehicle may have gone by now; the reward is paid all the same, but not shown.
    if (const Vehicle* vehicle = vehicleWithMission->Vehicle)
        IconManager::Instance()->Show(pling, Formatter::Instance().GameCurrency(amount, 0),
                                      vehicle->Object().Position());
    MTRSpeechBalloon::OnIconClicked(vehicleWithMission);
}

int RewardBalloon::EarnByLevel(const char* currency, int least, int limit) {
    // Level 35 gives factor 3, so 20 and 50 yield 60 to 149. Levels below 10 divide to 0 and are
    // raised to 1, or they would earn nothing.
    const int factor = std::max(1, gameState->Level() / LevelsPerRewardStep);
    const int amount = Random::Range(factor * least, factor * limit);
    gameState->EarnCurrencies(Currencies(currency, amount));
    return amount;
}

bool MTRGiftBalloon::IsAvailable() {
    return achievementManager->CitizenGifts().IsActive();
}

RewardBalloon::Reward MTRGiftBalloon::Give() {
    achievementManager->CitizenGifts().Add(1);
    return {PlingType::Gift, 1};
}

bool MTRChristmasGiftBalloon::IsAvailable() {
    return achievementManager->CitizenGifts().IsActive();
}

RewardBalloon::Reward MTRChristmasGiftBalloon::Give() {
    achievementManager->ChristmasGifts().Add(1);
    return {PlingType::Gift, 1};
}

bool MTRSmileBalloon::IsAvailable() {
    // Housing of 200 needs a happiness of 210, which makes 21000 on both sides. The products are
    // 64 bits wide, so that large numbers do not overflow an int.
    return RewardBalloon::IsAvailable() && gameState->MinutesPlayedInThisSession() > 0 &&
           std::int64_t(gameState->Happiness()) * 100 >= gameState->Housing() * SmilingHappinessPercent;
}

RewardBalloon::Reward MTRSmileBalloon::Give() {
    achievementManager->CitizenSmiles().Add(1);
    return {PlingType::Smiley, 1};
}

RewardBalloon::Reward MTRCashBalloon::Give() {
    return {PlingType::Cash_Green, EarnByLevel(CurrencyNames::Cash, 20, 50)};
}

RewardBalloon::Reward MTRXPBalloon::Give() {
    return {PlingType::XP, EarnByLevel(CurrencyNames::XP, 2, 5)};
}

} // namespace MTR
