#pragma once

#include "core/economy/Currencies.h"
#include "engine/base/Action.h"

#include <span>

namespace MTR {
class MTRBuilding;
} // namespace MTR

/// What the world bank, the trading center and the exchange office have in common.
namespace MTR::SpecialChain {

inline constexpr int HalfADay = 43200;

/// Something that the player has to do before an activation or upgrade.
struct Obstacle {
    std::string textKey;
    /// For the texts that name one.
    int level = 0;
    /// Takes the player to where it can be done; may be none.
    Action<> remedy = {};

    std::string Text() const;
};

/// The building's land is not bought, or it has no road.
std::optional<Obstacle> SiteObstacle(const MTRBuilding& building);
std::string ObstacleTitle(const MTRBuilding& building);
/// Shows the obstacle in a popup that leads to its remedy; false when there is no remedy.
bool OfferRemedy(const MTRBuilding& building, const std::optional<Obstacle>& obstacle);

/// The last price holds for all higher levels.
Currencies CashPriceAt(int level, std::span<const int> pricesByLevel);
/// Two hours for the first step, then half a day for each level reached.
int UpgradeSecondsAt(int level);

/// The info text while it is being activated or upgraded.
std::string UpgradeText(const MTRBuilding& building);
/// "1,250,000 cash"
std::string CashText(const Currencies& price);
void SetGrey(MTRBuilding& building, bool grey);
void GreyOutIfDormant(MTRBuilding& building);

} // namespace MTR::SpecialChain
