/*
 * Keeps a power building's output and its share of the city's production, and prices upgrades by
 * the output they add. Building, upgrading and demolishing go through SetPowerProduction, which
 * passes on the difference, while loading writes the field directly.
 */
#include "city/buildings/MTRPowerBuilding.h"

#include "city/buildings/InfoLines.h"
#include "city/economy/MTRVariables.h"
#include "city/state/MTRGameState.h"
#include "core/storage/StoredCheck.h"

namespace MTR {
namespace {

using CurrencyNames::Cash;
using CurrencyNames::Gold;

constexpr char PowerProductionKey[] = "powerProduction";
/// The share of a gold price's worth that upgrades are priced from.
constexpr Decimal GoldPriceShare = 0.15_m;

} // namespace

void MTRPowerBuilding::SetPowerProduction(int value) {
    if (const int change = value - std::exchange(currentPowerProduction, value))
        MTRGameState::Instance()->AddPowerProduction(change);
}

int MTRPowerBuilding::UpgradePowerProduction(int toLevel) const {
    if (maximumLevel == 0)
        return 0;
    // A tenth of the base per level, less the present output: base 50 at level 3 gives 50 + 150 /
    // 10 = 65, so from 60 the gain is 5.
    return basePowerProduction + toLevel * basePowerProduction / 10 - currentPowerProduction;
}

Decimal MTRPowerBuilding::MaxFacilitiesConstructionGold() const {
    return GoldPriceOfWorth(initialPurchasePrice.GetValue(Cash).ToInt());
}

Currencies MTRPowerBuilding::UpgradeCost() const {
    // A building sold for gold has no cash price to start from, so a share of its gold price's
    // worth in cash stands in.
    const Decimal worth = initialPurchasePrice.ContainsPositive(Cash)
                              ? initialPurchasePrice.GetValue(Cash)
                              : MTRVariables::GoldToCashRatio() * GoldPriceShare * initialPurchasePrice.GetValue(Gold);
    // Worth 10000, a gain of 5 on a base of 50 and a factor of 2 give 2000. The base output must
    // not be 0, as it divides.
    const Decimal price = worth * UpgradePowerProduction(currentLevel + 1) / basePowerProduction *
                          Decimal(MTRVariables::UpgradeCostFactorPowerBuilding(currentLevel));
    return {Cash, price.Ceiling()};
}

std::string MTRPowerBuilding::StandingText(bool& /*requireRefresh*/) {
    if (LacksRoad())
        return Localized("building_needs_road");
    InfoLines lines;
    lines.Add("power_points", currentPowerProduction).Add("happiness_points", Happiness());
    if (AddLevelLines(lines))
        lines.Add("building_upgrade_option_powergenerator", UpgradePowerProduction(currentLevel + 1));
    return lines.Text();
}

void MTRPowerBuilding::DescribeOffer(InfoLines& lines) const {
    lines.Add("power_points", basePowerProduction).Add("happiness_points", baseHappinessValue);
    AddConstructionTimeLine(lines);
}

void MTRPowerBuilding::OnSerialize(StoredDictionary& values) {
    MTRBuilding::OnSerialize(values);
    values.Set(PowerProductionKey, currentPowerProduction);
}

void MTRPowerBuilding::OnDeserialize(const StoredDictionary& values) {
    // Read before the base call, which may price the next upgrade from the present output.
    values.Read(PowerProductionKey, currentPowerProduction);
    MTRBuilding::OnDeserialize(values);
}

void MTRPowerBuilding::OnConstructionCompleted() {
    // Set first for the same reason: with an output still at 0 the next upgrade would seem to add
    // the whole base as well.
    SetPowerProduction(basePowerProduction);
    MTRBuilding::OnConstructionCompleted();
}

void MTRPowerBuilding::OnDemolishStarted() {
    MTRBuilding::OnDemolishStarted();
    SetPowerProduction(0);
}

void MTRPowerBuilding::OnUpgradeCompleted(double endTime) {
    // Expects currentLevel to be the new level already; the base call then prices the one after
    // it.
    SetPowerProduction(currentPowerProduction + UpgradePowerProduction(currentLevel));
    MTRBuilding::OnUpgradeCompleted(endTime);
}

void MTRPowerBuilding::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    check.Expect<int>(values, PowerProductionKey, StoredCheck::Between(0, HighestStoredCount));
}

} // namespace MTR
