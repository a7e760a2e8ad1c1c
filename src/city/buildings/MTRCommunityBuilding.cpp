/*
 * Prices and describes public buildings and keeps their happiness in the city's total in step with
 * their road. The total changes here only through SetHasRoad, which loading also calls to bring
 * the road state up to date.
 */
#include "city/buildings/MTRCommunityBuilding.h"

#include "city/buildings/InfoLines.h"
#include "city/economy/MTRVariables.h"
#include "city/economy/Multipliers.h"
#include "city/state/MTRGameState.h"

namespace MTR {

// Compares the counted happiness around the base call: with 30 points, gaining a road adds 30 and
// losing it takes 30 off. A building that needs no road changes nothing.
void MTRCommunityBuilding::SetHasRoad(bool value) {
    const int before = CountedHappiness();
    MTRBuilding::SetHasRoad(value);
    if (CountedHappiness() != before)
        MTRGameState::Instance()->AddHappiness(CountedHappiness() - before);
}

Currencies MTRCommunityBuilding::PurchasePrice() const {
    return Scaled(MTRBuilding::PurchasePrice(), ServerMultipliers().CommunityBuildingCostCashMultiplier,
                  ServerMultipliers().CommunityBuildingCostGoldMultiplier);
}

Decimal MTRCommunityBuilding::MaxFacilitiesConstructionGold() const {
    return GoldPriceOfWorth(MTRVariables::HappinessCostCash() * baseHappinessValue);
}

Currencies MTRCommunityBuilding::UpgradeCost() const {
    // A gain of 4 points at 50 each and a level factor of 1.5 asks 300, unless the default is
    // higher.
    return AtLeastDefaultUpgradeCost(UpgradeHappiness(currentLevel + 1) *
                                     Decimal(MTRVariables::UpgradeCostPerHappiness()) *
                                     Decimal(MTRVariables::UpgradeEnvironmentalMultiplier(currentLevel)));
}

void MTRCommunityBuilding::OnDeserialized() {
    MTRBuilding::OnDeserialized();
    if (state() == BuildingState::Normal)
        SetHasRoad(!LacksRoad());
}

std::string MTRCommunityBuilding::StandingText(bool& /*requireRefresh*/) {
    if (LacksRoad())
        return Localized("building_needs_road");
    InfoLines lines;
    lines.Add("happiness_points", Happiness());
    AddPowerUseLine(lines);
    if (AddLevelLines(lines))
        lines.Add("building_upgrade_option_happiness", UpgradeHappiness(currentLevel + 1));
    return lines.Text();
}

void MTRCommunityBuilding::DescribeOffer(InfoLines& lines) const {
    lines.Add("happiness_points", baseHappinessValue);
    AddRequirementLines(lines);
}

} // namespace MTR
