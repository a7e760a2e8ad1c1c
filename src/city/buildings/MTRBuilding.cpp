/*
 * Adds the city's rules to HappinessBuilding: prices, upgrades, speed-ups, info text and
 * achievements. Event handlers extend the base version and refresh what depends on the changed
 * state, above all the upgrade sign, which CheckUpgradePossible shows or hides. The setters for
 * power and happiness report differences to MTRGameState, which keeps the city's totals. InfoText
 * picks one of three texts: work in progress, an offer in preview, or the standing building.
 */
#include "city/buildings/MTRBuilding.h"

#include "city/buildings/InfoLines.h"
#include "city/controller/CityPopups.h"
#include "city/economy/MTRGameConstants.h"
#include "city/economy/MTRVariables.h"
#include "city/state/CityAchievements.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "core/scheduling/Timing.h"
#include "engine/base/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "life/plings/IconManager.h"
#include "life/settings/MTRSettings.h"
#include "online/web/MTRWebService.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/SceneObjectManager.h"

namespace MTR {
namespace {

using CurrencyNames::Cash;
using CurrencyNames::Gold;
using CurrencyNames::XP;

constexpr Multipliers NeutralMultipliers;
constexpr int FirstLevelWithUpgradeSigns = 10;
constexpr int AchievementUpgradeLevel = 10;
constexpr int GoldSurchargePastLimit = 4;

constexpr Decimal LeastSpeedupProfitPerHour = 10000;
constexpr std::int64_t LeastSpeedupSeconds = 60;
constexpr int MinutesForOneGold = 15;
constexpr int MinutesPerExtraGold = 50;

// Kept once per process, so a missing sign template is logged for the first building that lacks it
// and not at each refresh.
struct MissingSignReport {
    bool errorSent = false;
};

MTRGameState& City() {
    return *MTRGameState::Instance();
}

bool IsInHand(GridTile::Status status) {
    return status == GridTile::Status::Preview || status == GridTile::Status::Moving;
}

} // namespace

Template MTRBuilding::Template() const {
    return SceneObjectManager::Instance()->GetTemplateWithName(CachedName());
}

bool MTRBuilding::IsUnlocked() const {
    return HappinessBuilding::IsUnlocked() && City().Level() >= unlockLevel;
}

bool MTRBuilding::IsBuildable() const {
    const bool seasonal = CachedName() == "christmas_market" || CachedName() == "reindeer_ride_center";
    return !seasonal || MTRSettings::Instance().IsChristmas();
}

int MTRBuilding::CopiesBuilt() const {
    return MTRGameStats::Instance()->NumberOf(CachedName());
}

// A limited building keeps its base price until the limit is reached: with maxFacilities at 3, the
// fourth copy costs gold. An unlimited one with gold in its price gets dearer with each copy: at
// 10 gold and a penalty of 2, the fourth costs 10 + 2 * 3 = 16.
Currencies MTRBuilding::PurchasePrice() const {
    if (maxFacilities > 0 && CopiesBuilt() >= maxFacilities)
        return {Gold, MaxFacilitiesConstructionGold().Floor()};
    if (maxFacilities <= 0 && initialPurchasePrice.ContainsPositive(Gold))
        return initialPurchasePrice + Currencies(Gold, ConstructionCostGoldPenalty() * CopiesBuilt());
    return initialPurchasePrice;
}

Decimal MTRBuilding::ConstructionCostGoldPenalty() const {
    return MTRVariables::ConstructionCostGoldPenalty();
}

const Multipliers& MTRBuilding::ServerMultipliers() {
    const MTRWebService* server = MTRWebService::InstanceIfAvailable();
    return server ? server->Multipliers() : NeutralMultipliers;
}

// One factor applies to the whole price: if there is cash in it, any gold beside it is scaled by
// the cash factor too.
Currencies MTRBuilding::Scaled(const Currencies& price, Decimal cashFactor, Decimal goldFactor) {
    return price * (price.Contains(Cash) ? cashFactor : goldFactor);
}

// The result is at least 5: the surcharge of 4 plus a minimum of 1.
Decimal MTRBuilding::GoldPriceOfWorth(Decimal cash) {
    return GoldSurchargePastLimit + std::max<Decimal>(1, MTRVariables::TranslateCashToGold(cash));
}

// The cost is in cash whatever the building was bought with, and it grows evenly with the level,
// rounded up. With a worth of 1000 and 10 levels, going from 2 to 3 costs 1000 * 3 / 10 = 300, and
// the last step costs the full 1000.
Currencies MTRBuilding::UpgradeCost() const {
    const Decimal worth = initialPurchasePrice.ContainsApproximate(Cash)
                              ? initialPurchasePrice.GetValue(Cash)
                              : initialPurchasePrice.GetValue(Gold) * MTRGameConstants::GoldToCashFactor;
    // A building without levels has no upgrade to price, but a screen may still ask.
    return {Cash, (worth * (currentLevel + 1) / std::max(1, maximumLevel)).Ceiling()};
}

Currencies MTRBuilding::AtLeastDefaultUpgradeCost(Decimal cash) const {
    // The qualified call stays with this class's formula, so a subclass's UpgradeCost can use this
    // helper without ending up in itself again.
    const Currencies standard = MTRBuilding::UpgradeCost();
    return cash > standard.GetValue(Cash) ? Currencies(Cash, cash.Ceiling()) : standard;
}

bool MTRBuilding::StartUpgrade() {
    if (!CanStartUpgrade()) {
        CheckUpgradePossible();
        return false;
    }
    // The upgrade begins in here, after a successful payment; a failed one starts nothing.
    const auto onPaid = [this](bool success, const Currencies&) {
        if (!success)
            return;
        HappinessBuilding::StartUpgrade();
        CheckUpgradePossible();
    };
    return City().SpendCurrencies(UpgradeCost(), true, {this, onPaid});
}

bool MTRBuilding::IsUpgradeAffordable() const {
    // Without a game state the answer is no, and the remaining checks are skipped. Only cash is
    // compared, and a balance equal to the cost is enough.
    MTRGameState* city = MTRGameState::InstanceIfAvailable();
    return city && city->Level() >= FirstLevelWithUpgradeSigns && state() == BuildingState::Normal && Activated() &&
           currentLevel < maximumLevel && !IsUpgrading() && CanUpgrade() &&
           UpgradeCost().GetValue(Cash) <= city->Balance().GetValue(Cash);
}

void MTRBuilding::CheckUpgradePossible() {
    if (IsUpgradeAffordable())
        ShowUpgradeSign();
    else
        HideUpgradeSign();
}

void MTRBuilding::ShowUpgradeSign() {
    if (!_upgradeSign && !upgradeSignTemplate) {
        if (!std::exchange(Process::State<MissingSignReport>().errorSent, true))
            Log::Error("Building " + Object().name + " has no upgradeSignTemplate");
        return;
    }
    // The sign is created on first need and from then on only switched on and off. On a hidden
    // tile it stays inactive.
    if (!_upgradeSign)
        _upgradeSign = upgradeSignTemplate.Instantiate(&Object());
    _upgradeSign->SetActive(!Tile()->hidden());
    _upgradeSign->SetLocalPosition({0, 0, -0.01f});
}

void MTRBuilding::HideUpgradeSign() {
    if (_upgradeSign)
        _upgradeSign->SetActive(false);
}

// The extra second keeps the result above 0 while work is under way, so 0 means that nothing is
// running.
std::int64_t MTRBuilding::GetSecondsLeft() const {
    if (state() == BuildingState::Constructing)
        return Math::ToInt64(ConstructionTimeLeft()) + 1;
    if (IsUpgrading())
        return Math::ToInt64(UpgradeTimeLeft()) + 1;
    if (state() == BuildingState::Demolishing)
        return Math::ToInt64(DemolishTimeLeft()) + 1;
    return 0;
}

// Both inputs have a floor: a profit of 4000 an hour with 30 seconds left is priced as 10000 and
// 60, which is 10000 * 60 / 3600 = 166.67 before the factors. The minimum price is applied last,
// so the server's multiplier can't push the result below it.
Decimal MTRBuilding::SpeedupCostCash() const {
    using namespace MTRGameConstants;
    const Decimal profitPerHour = std::max(LeastSpeedupProfitPerHour, City().CalculateProfitPerHour().GetValue(Cash));
    const Decimal seconds = std::max(LeastSpeedupSeconds, GetSecondsLeft());
    const Decimal price = FactorForSpeedupCostCash * profitPerHour * seconds / 3600 / SpeedupCashCostFactor;
    return std::max(MinimumSpeedupCostCash, price.Ceiling() * ServerMultipliers().UpspeedCostCashMultiplier);
}

// Started minutes count in full: 900 seconds are 15 minutes and cost 1, while 7200 seconds give 1
// + 120 / 50 = 3.4, or 3 gold at a multiplier of 1. The multiplier doesn't touch the short jobs.
Decimal MTRBuilding::SpeedupCostGold() const {
    const Decimal minutes = (Decimal(GetSecondsLeft()) / 60).Ceiling();
    if (minutes <= MinutesForOneGold)
        return 1;
    return ((1 + minutes / MinutesPerExtraGold) * ServerMultipliers().UpspeedCostGoldMultiplier).Floor();
}

void MTRBuilding::SetPowerConsumed(int value) {
    // Worked out before the base setter replaces the old value. Going from 5 to 8 adds 3 to the
    // city's total.
    const int change = value - PowerConsumed();
    HappinessBuilding::SetPowerConsumed(value);
    if (change != 0)
        City().AddPowerConsumption(change);
}

void MTRBuilding::SetPowerNeeded(int value) {
    const int before = PowerNeeded();
    HappinessBuilding::SetPowerNeeded(value);
    // The value is read back, so the city gets the change that took effect and not the one
    // requested.
    if (PowerNeeded() != before)
        City().AddPowerNeeded(PowerNeeded() - before);
}

int MTRBuilding::GetGlobalPowerShortage() const {
    return City().PowerConsumption() - City().Power();
}

// Compares CountedHappiness and not the raw value, so a change that doesn't count leaves the
// city's total alone.
void MTRBuilding::SetHappiness(int value) {
    const int before = CountedHappiness();
    HappinessBuilding::SetHappiness(value);
    if (CountedHappiness() != before)
        City().AddHappiness(CountedHappiness() - before);
}

std::string MTRBuilding::InfoText(bool& requireRefresh, bool& canSpeedup) {
    const bool working =
        IsUpgrading() || state() == BuildingState::Constructing || state() == BuildingState::Demolishing;
    requireRefresh = canSpeedup = working;
    if (working)
        return WorkText();
    if (state() == BuildingState::Preview)
        return OfferText();
    return StandingText(requireRefresh);
}

std::string MTRBuilding::StandingText(bool& requireRefresh) {
    // The base class's answer is dropped here; InfoText has already set its own canSpeedup to
    // false for a standing building.
    bool canSpeedup = false;
    return HappinessBuilding::InfoText(requireRefresh, canSpeedup);
}

std::string MTRBuilding::WorkText() const {
    InfoLines lines;
    if (IsUpgrading())
        lines.Add("upgrading_to_level", currentLevel + 1).Add("upgrade_time_left", ClockText(UpgradeTimeLeft()));
    else if (state() == BuildingState::Demolishing)
        lines.Add("destroy_time_left", ClockText(DemolishTimeLeft()));
    else
        lines.Add("construction_time_left", ClockText(ConstructionTimeLeft()));
    AddSpeedupLine(lines, "building_speedup_cash_gold");
    return lines.Text();
}

std::string MTRBuilding::OfferText() const {
    InfoLines lines;
    lines.AddLabelled("price", AmountText(PurchasePrice()));
    if (const GridTile* footprint = Tile())
        lines.AddLabelled("size", Format("{0}x{1}", footprint->gridSizeU, footprint->gridSizeV));
    lines.AddLabelled("experience", AmountText(constructionXP));
    DescribeOffer(lines);
    return lines.Text();
}

// Returns whether the upgrade line was added, so a caller can tell if the building can still be
// upgraded.
bool MTRBuilding::AddLevelLines(InfoLines& lines) const {
    lines.Add("building_current_upgrade_level", currentLevel, maximumLevel);
    if (!CanUpgrade())
        return false;
    lines.Add("building_upgrade_option", currentLevel + 1, AmountText(UpgradeCost()));
    return true;
}

void MTRBuilding::AddPowerUseLine(InfoLines& lines) const {
    lines.Add("power_points_consumption", PowerConsumed(), PowerNeeded());
}

void MTRBuilding::AddConstructionTimeLine(InfoLines& lines) const {
    lines.AddLabelled("construction_time", ClockText(constructionTime));
}

void MTRBuilding::AddRequirementLines(InfoLines& lines) const {
    lines.Add("power_points_needed", basePowerNeeded);
    AddConstructionTimeLine(lines);
    if (maxFacilities <= 0)
        return;
    // Once the limit is reached the price is gold alone, so the text changes from the limit to the
    // number already built.
    if (PurchasePrice().Contains(Cash))
        lines.Add("building_max_facilities", maxFacilities);
    else if (CopiesBuilt() > 0)
        lines.Add("building_costs_gold_max_facilities", CopiesBuilt());
}

void MTRBuilding::AddSpeedupLine(InfoLines& lines, const std::string& key) const {
    lines.AddGap().Add(key, NumberText(SpeedupCostGold()), NumberText(SpeedupCostCash()));
}

void MTRBuilding::ClickHandler(SceneObject& /*target*/) {
    CityPopups::RequestBuilding(*this);
    CheckUpgradePossible();
}

// Never finishes and does nothing by itself. Each yield hands over an absolute time one minute
// ahead, not a delay.
Routine MTRBuilding::WaitForClick() {
    for (;;)
        co_yield Timing::time() + 60;
}

void MTRBuilding::OnUpgradeIconClicked(SceneObject& icon) {
    HappinessBuilding::OnUpgradeIconClicked(icon);
    ClickHandler(icon);
}

Vector3 MTRBuilding::RoofTop() const {
    const Bounds picture = Tile()->Renderer()->bounds();
    return {picture.center.x, picture.Max().y, picture.center.z};
}

void MTRBuilding::ShowIcon(PlingType type, const std::string& text) const {
    if (IconManager* icons = IconManager::InstanceIfAvailable())
        icons->Show(type, text, RoofTop());
}

void MTRBuilding::ShowIcon(PlingType type, const std::string& text, const std::string& xpText) const {
    if (IconManager* icons = IconManager::InstanceIfAvailable())
        icons->Show(type, text, xpText, RoofTop());
}

void MTRBuilding::ShowMovingArrow() {
    GridTileIcon::Instance(*this).SetIcon(MovingArrowIconKey, movingArrowTemplate, MovingArrowIconPriority);
}

void MTRBuilding::HideMovingArrow() {
    GridTileIcon::Instance(*this).RemoveIcon(MovingArrowIconKey);
}

void MTRBuilding::OnDeserialize(const StoredDictionary& values) {
    HappinessBuilding::OnDeserialize(values);
    CheckUpgradePossible();
}

void MTRBuilding::OnGridTileStatusChanged(GridTile::Status oldStatus) {
    HappinessBuilding::OnGridTileStatusChanged(oldStatus);
    // Going between Preview and Moving keeps the arrow; leaving both takes it away.
    if (IsInHand(Tile()->status()))
        ShowMovingArrow();
    else if (IsInHand(oldStatus))
        HideMovingArrow();
}

void MTRBuilding::OnGridTileHiddenChanged() {
    HappinessBuilding::OnGridTileHiddenChanged();
    CheckUpgradePossible();
}

void MTRBuilding::OnConstructionStarted() {
    HappinessBuilding::OnConstructionStarted();
    if (constructionXP.ContainsPositive(XP)) {
        // The experience is paid at the start of the work, not at its end, and the icon shows just
        // the XP part.
        City().EarnCurrencies(constructionXP);
        ShowIcon(PlingType::XP, NumberText(constructionXP.GetValue(XP)));
    }
    // Activatable buildings and those on a single tile don't count; 1x2 is the smallest size that
    // does.
    if (!activatable && Tile()->gridSizeU * Tile()->gridSizeV > 1)
        CountAchievement(AchievementType::Buildings);
    CheckUpgradePossible();
}

void MTRBuilding::OnConstructionCompleted() {
    HappinessBuilding::OnConstructionCompleted();
    HideMovingArrow();
    CheckUpgradePossible();
}

void MTRBuilding::OnDemolishStarted() {
    HappinessBuilding::OnDemolishStarted();
    HideUpgradeSign();
}

void MTRBuilding::OnSpeedupPurchased() {
    CountAchievement(AchievementType::Speedups);
    HappinessBuilding::OnSpeedupPurchased();
}

void MTRBuilding::OnUpgradeStarted() {
    CountAchievement(AchievementType::Upgrades);
    HappinessBuilding::OnUpgradeStarted();
    CheckUpgradePossible();
}

void MTRBuilding::OnUpgradeCompleted(double endTime) {
    HappinessBuilding::OnUpgradeCompleted(endTime);
    // Testing for equality counts the achievement at level 10 and not again at 11 and above. The
    // level is read after the base class has handled the completion.
    if (currentLevel == AchievementUpgradeLevel)
        CountAchievement(AchievementType::Upgrades_Level10);
    CheckUpgradePossible();
}

} // namespace MTR
