/*
 * Gates the trading center's activation and upgrades on the world bank, and works out their price,
 * time, happiness and power. FindObstacle is the one source for this: CanUpgrade, the reason shown
 * and the remedy offered by StartUpgrade all rest on it. Happiness and power are given as
 * increases over the present values. The building is grey after loading until its activation
 * starts.
 */
#include "city/special/MTRTradingCenter.h"

#include "city/buildings/InfoLines.h"
#include "city/special/MTRWorldBank.h"
#include "city/state/MTRGameStats.h"
#include "ui/popups/PopupManager.h"

namespace MTR {
namespace {

using SpecialChain::Obstacle;

// Indexed by the current level, from the activation at 0; the last price also serves every level
// above 4.
constexpr int UpgradePrices[] = {250'000, 1'312'500, 1'750'000, 2'187'500, 2'625'000};
constexpr int ActivatedHappiness = 200;
constexpr int PowerPerLevel = 50;

void OfferWorldBank() {
    PopupManager::Instance()->OpenShopWithBuildings("shop_commercial", {MTRWorldBank::TemplateName});
}

} // namespace

std::optional<Obstacle> MTRTradingCenter::FindObstacle() const {
    if (auto obstacle = SpecialChain::SiteObstacle(*this))
        return obstacle;
    // The bank must be counted in the city, be found by the reference and be in its normal state;
    // failing any of these, the player is sent to the shop.
    const MTRWorldBank* bank = worldBank.reference();
    if (MTRGameStats::Instance()->NumberOf(MTRWorldBank::TemplateName) == 0 || !bank ||
        bank->state() != BuildingState::Normal)
        return Obstacle{"build_world_bank", 0, OfferWorldBank};
    if (bank->PowerShortagePercentage() > 0)
        return Obstacle{"world_bank_needs_power"};
    // The bank may be level with the center: at level 3 a bank of level 3 will do. If the base
    // class refuses the upgrade anyway, its own reason is shown instead.
    if (MTRCommunityBuilding::CanUpgrade() && bank->currentLevel < currentLevel)
        return Obstacle{"upgrade_world_bank_to_level", currentLevel};
    return std::nullopt;
}

bool MTRTradingCenter::CanUpgrade() const {
    return MTRCommunityBuilding::CanUpgrade() && !FindObstacle();
}

std::optional<std::string> MTRTradingCenter::ReasonWhyCantUpgrade(std::string& title) {
    const auto obstacle = FindObstacle();
    if (!obstacle)
        return MTRCommunityBuilding::ReasonWhyCantUpgrade(title);
    title = SpecialChain::ObstacleTitle(*this);
    return obstacle->Text();
}

// A refusal by the base class alone leaves no obstacle, and the result is then false.
bool MTRTradingCenter::StartUpgrade() {
    return CanUpgrade() ? MTRCommunityBuilding::StartUpgrade() : SpecialChain::OfferRemedy(*this, FindObstacle());
}

Currencies MTRTradingCenter::UpgradeCost() const {
    return SpecialChain::CashPriceAt(currentLevel, UpgradePrices);
}

int MTRTradingCenter::UpgradeTime() const {
    return SpecialChain::UpgradeSecondsAt(currentLevel);
}

// Level 1 totals 200, level 2 233 and level 4 300, less the present happiness. Multiplying before
// dividing keeps the rounding from adding up: 33 per level would give 299 at level 4.
int MTRTradingCenter::UpgradeHappiness(int toLevel) const {
    return (toLevel - 1) * ActivatedHappiness / 6 + ActivatedHappiness - Happiness();
}

// The total is 100 at level 1 and 150 at level 2, of which only the part not yet needed is
// returned.
int MTRTradingCenter::UpgradePowerNeeded(int toLevel) const {
    return (toLevel + 1) * PowerPerLevel - PowerNeeded();
}

std::string MTRTradingCenter::InfoText(bool& requireRefresh, bool& canSpeedup) {
    requireRefresh = canSpeedup = IsUpgrading();
    if (IsUpgrading())
        return SpecialChain::UpgradeText(*this);
    if (Activated())
        return ActivatedText();
    InfoLines lines;
    lines.Add("happiness_points", UpgradeHappiness(1)).AddGap().Add("exchange_office_dependency").AddGap();
    return lines.Add("activation_cost", AmountText(UpgradeCost()), UpgradeTime()).Text();
}

std::string MTRTradingCenter::ActivatedText() {
    // A missing road replaces the whole text, figures included.
    if (currentLevel > 0 && !CheckForRoad())
        return Localized("building_needs_road");
    InfoLines lines;
    lines.Add("happiness_points", Happiness());
    if (PowerNeeded() > 0)
        AddPowerUseLine(lines);
    // Internal level 3 is shown as 2, so the upgrade offered below is named by currentLevel, 3.
    lines.Add("building_current_upgrade_level", currentLevel - 1, maximumLevel - 1);
    if (currentLevel >= maximumLevel)
        return lines.AddGap().Text();
    lines.Add("building_upgrade_option", currentLevel, SpecialChain::CashText(UpgradeCost()));
    return lines.Add("building_upgrade_option_happiness", UpgradeHappiness(currentLevel + 1)).Text();
}

void MTRTradingCenter::OnDeserialized() {
    MTRCommunityBuilding::OnDeserialized();
    SpecialChain::GreyOutIfDormant(*this);
}

// Undoes the grey from OnDeserialized, which would otherwise stay during the activation.
void MTRTradingCenter::OnUpgradeStarted() {
    MTRCommunityBuilding::OnUpgradeStarted();
    SetGreyShader(false);
}

} // namespace MTR
