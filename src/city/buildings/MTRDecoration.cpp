/*
 * Prices a decoration past its limit by its base happiness, and shows its happiness as the one
 * line of both the shop's and the finished building's text.
 */
#include "city/buildings/MTRDecoration.h"

#include "city/buildings/InfoLines.h"
#include "city/economy/MTRVariables.h"

namespace MTR {

Decimal MTRDecoration::MaxFacilitiesConstructionGold() const {
    return GoldPriceOfWorth(MTRVariables::HappinessCostCash() * baseHappinessValue);
}

std::string MTRDecoration::StandingText(bool& /*requireRefresh*/) {
    return Localized("happiness_points", Happiness());
}

void MTRDecoration::DescribeOffer(InfoLines& lines) const {
    lines.Add("happiness_points", baseHappinessValue);
}

} // namespace MTR
