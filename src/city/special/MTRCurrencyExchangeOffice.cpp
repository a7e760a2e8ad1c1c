/*
 * Sells gold for cash, one deal at a time, with a wait in between. A deal goes from payment in
 * AcceptDeal to StartExchange, whose profitRoutine sits out the time, shows the gold icon, waits
 * for a click and ends in PayOut. A set profitRoutine is what counts as exchanging, and it blocks
 * upgrades. A save keeps only the finish time and the gold; loading rebuilds the deal from them
 * and starts the routine again. Upgrades further depend on the trading center, through
 * FindObstacle.
 */
#include "city/special/MTRCurrencyExchangeOffice.h"

#include "city/buildings/InfoLines.h"
#include "city/special/MTRTradingCenter.h"
#include "city/state/MTRGameState.h"
#include "core/scheduling/Timing.h"
#include "core/storage/StoredCheck.h"
#include "services/analytics/CityEvents.h"
#include "services/analytics/Trackers.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/IsometricIsland.h"
#include "world/input/IslandInput.h"

namespace MTR {
namespace {

using CurrencyNames::Cash;
using CurrencyNames::Gold;
using SpecialChain::Obstacle;

// Stored names: under a changed key, an exchange in an existing save would no longer be found.
constexpr char FinishTimeKey[] = "exchangeFinishTime";
constexpr char ExchangeProfitKey[] = "exchangeProfit";
// Negative, because loading takes any finish time from 0 up as a real one.
constexpr double NoFinishTime = -1;
constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

// Each gold amount may occur only once, since DealThatPays identifies a saved deal by it.
constexpr struct {
    int requiredLevel;
    int cashIn;
    int goldOut;
    int hours;
} Deals[] = {
    {1, 1'875'000, 5, 24},   {2, 3'250'000, 10, 48},   {3, 6'250'000, 20, 84},
    {4, 8'750'000, 30, 120}, {5, 11'250'000, 50, 150}, {6, 35'000'000, 60, 75},
};

// Indexed by the current level, so the first price is that of the activation.
constexpr int UpgradePrices[] = {1'250'000, 1'500'000, 1'750'000, 2'187'500, 2'625'000, 4'875'000};
/// From level 1.
constexpr int PowerNeeds[] = {75, 125, 200, 300, 400, 500};
constexpr int LastLevelWithLongerUpgrade = 4;
/// From this level on, the trading center need not grow any further.
constexpr int LastLevelHeldBack = 5;

} // namespace

// The list is filled on the first call, as each deal is built with this office, and later calls
// return the same vector.
const std::vector<ExchangeDeal>& MTRCurrencyExchangeOffice::ExchangeDeals() {
    if (exchangeDeals.empty())
        for (const auto& deal : Deals)
            exchangeDeals.emplace_back(*this, deal.requiredLevel, deal.cashIn, deal.goldOut, deal.hours * Hour);
    return exchangeDeals;
}

// Finds the deal again from its gold, the only part of it that is saved. Gold that matches no
// entry still gets a makeshift deal, so the player is paid what was stored. Its duration of a day
// plays no part in the restart, which goes by the saved finish time.
ExchangeDeal MTRCurrencyExchangeOffice::DealThatPays(std::int64_t gold) {
    for (const ExchangeDeal& deal : ExchangeDeals())
        if (deal.GoldOut() == gold)
            return deal;
    Log::Warning(Format("Did not find deal with {0} profit.", gold));
    return {*this, 0, 0, gold, Day};
}

void MTRCurrencyExchangeOffice::AcceptDeal(const ExchangeDeal& deal) {
    if (IsExchanging()) {
        Log::Warning("AcceptDeal: should not start another profitRoutine.");
        return;
    }
    // Nothing is charged on this path; the player is only offered the upgrade.
    if (currentLevel < deal.RequiredLevel()) {
        PopupManager::Instance()->RequestGenericPopup(
            "option_upgrade", LocalName(),
            Localized("upgrade_your_building_first", NumberText(UpgradeCost().GetValue(Cash))), Localized("ok"),
            Localized("not_now"), {this, &MTRCurrencyExchangeOffice::AcceptUpgrade});
        return;
    }
    // The deal is captured by value, so the callback does not depend on the caller's reference.
    const auto onPaid = [this, deal](bool success, const Currencies& spent) {
        if (!success)
            return;
        // Set before StartExchange, because saving and the info text read selectedDeal without a
        // check once profitRoutine exists.
        selectedDeal = deal;
        exchangeFinishTime = Timing::UtcNow() + double(deal.ExchangeDuration());
        StartExchange();
        Save();
        // The price is in cash, so this event is tracked only if the sum actually spent includes
        // gold.
        if (spent.ContainsPositive(Gold))
            Trackers::Instance().Track(MinGold("Exchange", spent.GetValue(Gold).ToInt(), "Buy menu"));
    };
    MTRGameState::Instance()->SpendCurrencies({Cash, deal.CashIn()}, true, {this, onPaid});
}

// Needs selectedDeal and exchangeFinishTime to be set, by a new payment or by loading.
void MTRCurrencyExchangeOffice::StartExchange() {
    GridTileIcon::Instance(*this).RemoveIcon(IdleIconKey);
    Unschedule(profitRoutine);
    // Takes the finish time and leaves -1 behind, as the routine keeps the time from here on. With
    // a finish at 10,000 and the clock at 4,000 it waits 6,000 seconds; a finish already past
    // gives a negative wait.
    profitRoutine = ProfitBehaviour(std::exchange(exchangeFinishTime, NoFinishTime) - Timing::UtcNow());
    Schedule(profitRoutine);
}

Routine MTRCurrencyExchangeOffice::ProfitBehaviour(double secondsLeft) {
    // The remaining seconds are added to the game clock, not to UTC. With nothing left, the gold
    // appears at once.
    if (secondsLeft > 0)
        co_yield Timing::time() + secondsLeft;
    ShowGoldIcon();
    // A set clickRoutine tells ClickHandler that the next tap collects, and goldIsWaiting makes
    // ExchangeTimeLeft report 0.
    clickRoutine = WaitForClick();
    goldIsWaiting = true;
    co_yield clickRoutine;
    PayOut();
}

void MTRCurrencyExchangeOffice::PayOut() {
    // Read before the reset below, which discards the deal. All exchange state is cleared before
    // Save, so that the save no longer holds this gold and a reload cannot pay it again.
    const std::int64_t gold = selectedDeal->GoldOut();
    selectedDeal.reset();
    profitRoutine = clickRoutine = nullptr;
    goldIsWaiting = false;
    GridTileIcon::Instance(*this).RemoveIcon(ProfitIconKey);

    ShowIcon(PlingType::Gold, NumberText(gold));
    MTRGameState::Instance()->EarnCurrencies({Gold, gold});
    Trackers::Instance().Track(CurrencyExchanged(gold));
    ShowIdleIcon();
    Save();
}

double MTRCurrencyExchangeOffice::ExchangeTimeLeft() const {
    if (!profitRoutine)
        Log::Warning("profitRoutine is null");
    // Once the gold waits, the routine hangs on a click and has no remaining time to ask for.
    return goldIsWaiting ? 0 : TimeLeftOf(profitRoutine);
}

// Returns the first obstacle in the order the player must clear them: land and road, an active
// trading center, then its level.
std::optional<Obstacle> MTRCurrencyExchangeOffice::FindObstacle() const {
    if (auto obstacle = SpecialChain::SiteObstacle(*this))
        return obstacle;
    const MTRTradingCenter* center = tradingCenter.reference();
    if (!center || !center->Activated())
        return Obstacle{"activate_trading_center", 0, {this, [this] { ShowTradingCenter(); }}};
    // At level 3 the center must be above 3; from level 5 on, above 5 is enough. The text names
    // levelToBeat itself because the player sees the center's levels one lower: internal level 4
    // is shown as 3.
    const int levelToBeat = std::min(LastLevelHeldBack, currentLevel);
    if (MTRBuilding::CanUpgrade() && center->currentLevel <= levelToBeat)
        return Obstacle{"upgrade_trading_center_to_level", levelToBeat};
    return std::nullopt;
}

void MTRCurrencyExchangeOffice::ShowTradingCenter() const {
    if (const MTRTradingCenter* center = tradingCenter.reference())
        IsometricIsland::Current(*this)->input()->CenterViewOn(center->Object(), true);
}

bool MTRCurrencyExchangeOffice::CanUpgrade() const {
    return !IsExchanging() && MTRBuilding::CanUpgrade() && !FindObstacle();
}

// A running exchange is named only if the base class would allow the upgrade; otherwise the base
// class gives its own reason.
std::optional<std::string> MTRCurrencyExchangeOffice::ReasonWhyCantUpgrade(std::string& title) {
    if (const auto obstacle = FindObstacle()) {
        title = SpecialChain::ObstacleTitle(*this);
        return obstacle->Text();
    }
    if (IsExchanging() && MTRBuilding::CanUpgrade()) {
        title = SpecialChain::ObstacleTitle(*this);
        return Localized("finish_exchange_first");
    }
    return MTRBuilding::ReasonWhyCantUpgrade(title);
}

// If only a running exchange stands in the way, there is no obstacle, so OfferRemedy returns
// false.
bool MTRCurrencyExchangeOffice::StartUpgrade() {
    return CanUpgrade() ? MTRBuilding::StartUpgrade() : SpecialChain::OfferRemedy(*this, FindObstacle());
}

// Answers the popup from AcceptDeal, which compared only levels, so whether an upgrade is possible
// is tested here.
void MTRCurrencyExchangeOffice::AcceptUpgrade() {
    std::string title;
    if (CanUpgrade())
        StartUpgrade();
    else if (const auto reason = ReasonWhyCantUpgrade(title))
        PopupManager::Instance()->ShowInfoPopup(title, *reason);
}

Currencies MTRCurrencyExchangeOffice::UpgradeCost() const {
    return SpecialChain::CashPriceAt(currentLevel, UpgradePrices);
}

// One day at level 0, a day and a half at level 1, and three days from level 4 on.
int MTRCurrencyExchangeOffice::UpgradeTime() const {
    return std::min(currentLevel, LastLevelWithLongerUpgrade) * SpecialChain::HalfADay + Day;
}

// Gives the increase over the present need, not the total: going to level 2 with a need of 75
// gives 125 - 75 = 50. Levels above 6 use the last entry. Level 0 must return early, as the index
// would wrap around below zero.
int MTRCurrencyExchangeOffice::UpgradePowerNeeded(int toLevel) const {
    if (toLevel == 0) {
        Log::Warning("Upgrade power needed for level 0 is 0!");
        return 0;
    }
    return PowerNeeds[std::min(std::size_t(toLevel), std::size(PowerNeeds)) - 1] - PowerNeeded();
}

void MTRCurrencyExchangeOffice::FixPowerStats() {
    if (!Activated())
        return;
    // At level 2 with a need of 100, 25 is added to reach 125. A need above the table's is left
    // alone.
    currentPowerNeeded += std::max(0, UpgradePowerNeeded(currentLevel));
    SetPowerConsumed(std::min(PowerConsumed(), PowerNeeded()));
    Save();
}

std::string MTRCurrencyExchangeOffice::InfoText(bool& requireRefresh, bool& canSpeedup) {
    canSpeedup = IsUpgrading();
    // An activated office is refreshed too, since its text can hold the countdown of an exchange.
    requireRefresh = IsUpgrading() || Activated();
    if (IsUpgrading())
        return SpecialChain::UpgradeText(*this);

    InfoLines lines;
    lines.Add("exchange_office_description");
    if (!Activated())
        lines.AddGap().Add("activation_cost", SpecialChain::CashText(UpgradeCost()));
    if (PowerNeeded() > 0)
        AddPowerUseLine(lines.AddGap());
    if (IsExchanging())
        lines.AddGap().Add("current_profit", AmountText({Gold, selectedDeal->GoldOut()}),
                           ClockText(ExchangeTimeLeft()));
    return lines.Text();
}

void MTRCurrencyExchangeOffice::ClickHandler(SceneObject& target) {
    // Must be tested first: IsExchanging is also true while gold waits, and would open the
    // building popup instead.
    if (clickRoutine) {
        ClickProfitIcon(target);
    } else if (!Activated() || IsExchanging() || IsUpgrading()) {
        MTRBuilding::ClickHandler(target);
    } else {
        PopupManager::Instance()->OpenExchangeOffice(ExchangeDeals());
        Trackers::Instance().Track(ScreenView("ExchangeWindow"));
    }
}

// Serves the gold icon and, through ClickHandler, the building. It pays nothing itself; PayOut is
// called only by ProfitBehaviour, after its wait for the click.
void MTRCurrencyExchangeOffice::ClickProfitIcon(SceneObject& /*target*/) {
    Unschedule(clickRoutine);
}

void MTRCurrencyExchangeOffice::ShowGoldIcon() {
    GridTileIcon::Instance(*this).SetIcon(ProfitIconKey, goldProfitTemplate, ProfitIconPriority,
                                          {this, &MTRCurrencyExchangeOffice::ClickProfitIcon});
}

void MTRCurrencyExchangeOffice::ShowIdleIcon() {
    GridTileIcon::Instance(*this).SetIcon(IdleIconKey, idleIconTemplate, ProfitIconPriority);
}

void MTRCurrencyExchangeOffice::OnSerialize(StoredDictionary& values) {
    MTRBuilding::OnSerialize(values);
    if (IsExchanging()) {
        // Worked out from the time left, because exchangeFinishTime was cleared at the start.
        // Waiting gold is stored with the current time, so it is ready again right after loading.
        values.Set(FinishTimeKey, Timing::UtcNow() + ExchangeTimeLeft());
        values.Set(ExchangeProfitKey, selectedDeal->GoldOut());
    } else {
        values.Set(FinishTimeKey, NoFinishTime);
        values.Remove(ExchangeProfitKey);
    }
}

// Only restores the values; the routine is started in OnDeserialized. Gold without a valid finish
// time yields no deal.
void MTRCurrencyExchangeOffice::OnDeserialize(const StoredDictionary& values) {
    MTRBuilding::OnDeserialize(values);
    selectedDeal.reset();
    exchangeFinishTime = values.Get(FinishTimeKey, NoFinishTime);
    if (const auto gold = values.TryGet<std::int64_t>(ExchangeProfitKey); gold && exchangeFinishTime >= 0)
        selectedDeal = DealThatPays(*gold);
}

void MTRCurrencyExchangeOffice::OnDeserialized() {
    MTRBuilding::OnDeserialized();
    if (selectedDeal && exchangeFinishTime >= 0)
        StartExchange();
    else
        ShowIdleIcon();
    SpecialChain::GreyOutIfDormant(*this);
}

// The activation is an upgrade as well, so this lifts the grey set by GreyOutIfDormant.
void MTRCurrencyExchangeOffice::OnUpgradeStarted() {
    MTRBuilding::OnUpgradeStarted();
    SetGreyShader(false);
}

void MTRCurrencyExchangeOffice::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    // An infinite finish time would pass the test for 0 and up, and its wait would never end.
    check.Expect<double>(values, FinishTimeKey, StoredCheck::Finite<double>());
    check.Expect<std::int64_t>(values, ExchangeProfitKey);
}

} // namespace MTR
