/*
 * Runs a shop on two coroutines: one adjusts the staff step by step, the other waits out a profit
 * cycle, shows an icon and pays once the player taps. The staff present when a cycle ends decides
 * the payout. Whether profitRoutine or clickRoutine is set tells the rest of the class which stage
 * the cycle is in. Changes to staff and jobs go through setters that pass the difference to the
 * city's totals, while loading writes the fields directly. An upgrade halts the profit loop but
 * not the staffing; demolition halts both.
 */
#include "city/buildings/MTRCommercialBuilding.h"

#include "city/buildings/InfoLines.h"
#include "city/buildings/Occupancy.h"
#include "city/economy/MTRVariables.h"
#include "city/economy/Multipliers.h"
#include "city/state/MTRGameState.h"
#include "core/scheduling/Timing.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Math.h"
#include "ui/language/MTRUtilities.h"
#include "world/grid/GridTileIcon.h"

namespace MTR {
namespace {

using CurrencyNames::Cash;
using CurrencyNames::XP;

constexpr char MaxEmployeesKey[] = "maxEmployees";
constexpr char EmployeesKey[] = "employees";
constexpr char ProfitKey[] = "profit";
/// UTC seconds.
constexpr char ProfitTimestampKey[] = "profitTimestamp";

} // namespace

// Passes on only the difference: from 20 to 26 jobs the city gains 6, and setting the same value
// again does nothing.
void MTRCommercialBuilding::SetMaxEmployees(int value) {
    if (const int change = value - std::exchange(currentMaxEmployees, value))
        MTRGameState::Instance()->AddJobs(change);
}

// The field already holds the new count when OnEmployeesChanged runs, so the icon is chosen by the
// present staff.
void MTRCommercialBuilding::SetEmployees(int value) {
    if (const int change = value - std::exchange(currentEmployees, value)) {
        MTRGameState::Instance()->AddEmployees(change);
        OnEmployeesChanged();
    }
}

int MTRCommercialBuilding::UpgradeJobs(int toLevel) const {
    if (maximumLevel == 0)
        return 0;
    // A tenth of the base per level, multiplied before dividing so that little is lost to
    // rounding: base 15 at level 3 gives 15 + 45 / 10 = 19.
    const int jobs = maxEmployeesBaseValue + toLevel * maxEmployeesBaseValue / 10;
    return std::max({0, toLevel - currentLevel, jobs - currentMaxEmployees});
}

// The shop counts as unreachable without a road or while the city has more employees than housing.
// The result picks the next wait in StaffingBehaviour.
bool MTRCommercialBuilding::UpdateEmployees() {
    MTRGameState& city = *MTRGameState::Instance();
    const bool reachable = !LacksRoad() && city.Housing() >= city.Employees();
    const int staff = Occupancy::Next(currentEmployees, currentMaxEmployees, reachable, city.Population(),
                                      city.Employees(), PowerShortagePercentage());
    if (staff == currentEmployees)
        return false;
    SetEmployees(staff);
    Save();
    return true;
}

double MTRCommercialBuilding::EmployeeChangedUpdateWaitTime() const {
    return Occupancy::WaitAfterChange();
}

double MTRCommercialBuilding::EmployeeUnchangedUpdateWaitTime() const {
    return Occupancy::WaitAfterNoChange();
}

void MTRCommercialBuilding::StartStaffing() {
    // The old routine goes first, or two of them would change the staff side by side.
    Unschedule(employeesRoutine);
    employeesRoutine = StaffingBehaviour();
    Schedule(employeesRoutine);
}

Routine MTRCommercialBuilding::StaffingBehaviour() {
    // Starts as if the staff had just changed, so one wait passes before the first
    // UpdateEmployees.
    for (bool changed = true;; changed = UpdateEmployees()) {
        const double wait = changed ? EmployeeChangedUpdateWaitTime() : EmployeeUnchangedUpdateWaitTime();
        co_yield Timing::time() + wait;
    }
}

// Pays in proportion to the staff: a full profit of 100 with 3 of 4 jobs filled gives 75 before
// the server's factor. Without jobs there is nothing to divide by.
Currencies MTRCommercialBuilding::Profit() const {
    if (currentMaxEmployees == 0)
        return {};
    return currentProfit * currentEmployees / currentMaxEmployees *
           ServerMultipliers().CommercialBuildingProfitMultiplier;
}

Currencies MTRCommercialBuilding::ProfitPerHour() const {
    return profitTime == 0 ? Currencies::Zero() : currentProfit * 3600 / profitTime;
}

int MTRCommercialBuilding::ProfitTimeLeft() const {
    return Math::ToInt(TimeLeftOf(profitRoutine) + 0.5);
}

// Base 100 at level 3 has the triangular factor 6, so the level pays 100 + 100 * 6 / 10 = 160;
// with 130 at present the gain is 30. XP is left out on both sides, so upgrades do not change it.
Currencies MTRCommercialBuilding::UpgradeProfit(int toLevel) const {
    if (toLevel < 0 || maximumLevel == 0)
        return {};
    const Currencies base = MTRUtilities::WithoutXPCurrency(baseProfitCurrencies);
    const Currencies growth = (base * TriangularFactor(toLevel) / 10).Round(RoundingMethod::Floor);
    return base + growth - MTRUtilities::WithoutXPCurrency(currentProfit);
}

// The server's factor is in the profit but not in currentProfit, so at a factor of 1.25 a shop
// with 8 of 10 jobs filled already counts as maxed.
bool MTRCommercialBuilding::IsProfitMaxed(const Currencies& profit) const {
    return profit.MissingCurrencies(currentProfit).IsEmpty();
}

void MTRCommercialBuilding::CollectProfit(const Currencies& profit, bool maxed) {
    // Rounded once, so that the sum paid and the sum shown agree.
    const Currencies earned = profit.Round();
    MTRGameState::Instance()->EarnCurrencies(earned);
    ShowIcon(maxed ? PlingType::Cash_Green : PlingType::Cash_Red, NumberText(earned.GetValue(Cash)),
             NumberText(earned.GetValue(XP)));
}

// For the present level UpgradeProfit gives the gap to what that level pays. A stored profit that
// is higher is left alone.
void MTRCommercialBuilding::FixProfit() {
    const Currencies missing = UpgradeProfit(currentLevel);
    if (missing.ContainsPositive(Cash)) {
        currentProfit += missing;
        Save();
    }
}

void MTRCommercialBuilding::StartProfitLoop() {
    StopProfitLoop();
    // An unstaffed shop goes straight from one wait into the next, so the loop needs a cycle
    // longer than 0.
    if (profitTime <= 0) {
        Log::Warning(Format("{1}: profitTime({0}) should not be <= 0", profitTime, Object().name));
        return;
    }
    profitLoopRoutine = ProfitLoop();
    Schedule(profitLoopRoutine);
}

// Ends the loop wherever it stands; a profit still waiting for its tap is not paid.
void MTRCommercialBuilding::StopProfitLoop() {
    // Its wait ends with it.
    Unschedule(profitLoopRoutine);
    // Other methods read these two as the stage of the cycle, so they must not outlive the loop.
    profitRoutine = nullptr;
    clickRoutine = nullptr;
    HideProfitIcon();
}

Routine MTRCommercialBuilding::ProfitLoop() {
    for (;;) {
        profitRoutine = WaitForProfit();
        co_yield profitRoutine;
        profitRoutine = nullptr;

        // Settled before the tap: staff who come or go while the icon waits do not change it.
        const Currencies profit = Profit();
        if (profit.IsEmpty())
            continue;
        const bool maxed = IsProfitMaxed(profit);
        ShowProfitIcon(maxed);
        clickRoutine = WaitForClick();
        co_yield clickRoutine;
        clickRoutine = nullptr;

        HideProfitIcon();
        CollectProfit(profit, maxed);
        // Both routines are null here, so a finished building stores a full cycle until its next
        // profit.
        Save();
    }
}

Routine MTRCommercialBuilding::WaitForProfit() {
    // The stored remainder serves one wait only: with 40 seconds stored and a cycle of 300, the
    // waits are 40, 300, 300.
    const double wait = std::exchange(storedProfitTimeLeft, std::nullopt).value_or(profitTime);
    co_yield Timing::time() + wait;
}

// A waiting profit counts as due now, so it is offered again after loading. During an upgrade no
// loop runs and a full cycle is counted from its end: 60 seconds left and a cycle of 300 give 361.
std::optional<double> MTRCommercialBuilding::SecondsToNextProfit() const {
    if (clickRoutine)
        return 0;
    if (profitRoutine)
        return TimeLeftOf(profitRoutine);
    if (IsUpgrading())
        return upgradedTime - Timing::time() + 1 + profitTime;
    if (state() == BuildingState::Normal)
        return profitTime;
    return std::nullopt;
}

Currencies MTRCommercialBuilding::PurchasePrice() const {
    return Scaled(MTRBuilding::PurchasePrice(), ServerMultipliers().CommercialBuildingCostCashMultiplier,
                  ServerMultipliers().CommercialBuildingCostGoldMultiplier);
}

// Each base job is valued at the cash cost of one citizen plus one point of happiness.
Decimal MTRCommercialBuilding::MaxFacilitiesConstructionGold() const {
    return GoldPriceOfWorth((MTRVariables::CitizenCostCash() + MTRVariables::HappinessCostCash()) *
                            maxEmployeesBaseValue);
}

// The extra cash per cycle times a factor for the present level: a gain of 30 at a factor of 20
// costs 600, unless the default is higher.
Currencies MTRCommercialBuilding::UpgradeCost() const {
    try {
        return AtLeastDefaultUpgradeCost(UpgradeProfit(currentLevel + 1).GetValue(Cash) *
                                         Decimal(MTRVariables::UpgradeCommercialROI(currentLevel)));
    } catch (const std::exception& cause) {
        // Adds which building failed and keeps the first exception nested inside.
        std::throw_with_nested(
            std::runtime_error(Format("[{0}|{2}]: {1}", Object().name, cause.what(), stringReference)));
    }
}

std::string MTRCommercialBuilding::GetPreviewProfitString() const {
    return Localized("profit_within", AmountText(MTRUtilities::WithoutXPCurrency(baseProfitCurrencies)),
                     ClockText(profitTime));
}

std::string MTRCommercialBuilding::GetTimeUntilProfitString(const std::string& timeLeftString) const {
    return Localized("time_until_profit", timeLeftString);
}

std::string MTRCommercialBuilding::GetCurrentProfitString() const {
    // Multiplied first, as whole numbers would otherwise give 0 for any part staff: 2 of 3 shows
    // 66%.
    const int staffed = currentMaxEmployees > 0 ? currentEmployees * 100 / currentMaxEmployees : 0;
    return Localized("current_profit", AmountText(MTRUtilities::WithoutXPCurrency(Profit())), ToText(staffed) + "%");
}

std::string MTRCommercialBuilding::GetUpgradeOptionCommercialString() const {
    return Localized("building_upgrade_option_commercial", UpgradeJobs(currentLevel + 1),
                     AmountText(UpgradeProfit(currentLevel + 1)));
}

std::string MTRCommercialBuilding::GetRoadNeededString() const {
    return Localized("building_needs_road");
}

std::string MTRCommercialBuilding::StandingText(bool& requireRefresh) {
    if (LacksRoad())
        return GetRoadNeededString();
    // The text needs refreshing only while a cycle is counting down.
    requireRefresh = bool(profitRoutine);
    InfoLines lines;
    lines.AddText(GetCurrentProfitString()).Add("current_employees", currentEmployees, currentMaxEmployees);
    AddPowerUseLine(lines);
    lines.AddText(GetTimeUntilProfitString(ClockText(TimeLeftOf(profitRoutine))));
    if (AddLevelLines(lines))
        lines.AddText(GetUpgradeOptionCommercialString());
    return lines.Text();
}

void MTRCommercialBuilding::DescribeOffer(InfoLines& lines) const {
    lines.AddText(GetPreviewProfitString()).AddLabelled("jobs", ToText(maxEmployeesBaseValue));
    AddRequirementLines(lines);
}

void MTRCommercialBuilding::ClickHandler(SceneObject& target) {
    if (clickRoutine)
        ClickProfitIcon(target);
    else
        MTRBuilding::ClickHandler(target);
}

// Pays nothing itself. Ending the wait lets ProfitLoop run on past its yield, and that collects
// the profit.
void MTRCommercialBuilding::ClickProfitIcon(SceneObject& /*target*/) {
    Unschedule(clickRoutine);
}

void MTRCommercialBuilding::ShowProfitIcon(bool maxed) {
    GridTileIcon::Instance(*this).SetIcon(ProfitIconKey, maxed ? profitIconTemplate : lowProfitIconTemplate,
                                          ProfitIconPriority, {this, &MTRCommercialBuilding::ClickProfitIcon});
}

void MTRCommercialBuilding::HideProfitIcon() {
    GridTileIcon::Instance(*this).RemoveIcon(ProfitIconKey);
}

void MTRCommercialBuilding::UpdateNoEmployeesIcon() {
    ShowStatusIcon(currentEmployees == 0, NoEmployeesIconKey, noEmployeesIconTemplate, NoEmployeesIconPriority);
}

void MTRCommercialBuilding::OnSerialize(StoredDictionary& values) {
    MTRBuilding::OnSerialize(values);
    values.Set(MaxEmployeesKey, currentMaxEmployees);
    values.Set(EmployeesKey, currentEmployees);
    values.Set(ProfitKey, currentProfit);
    // Stored as a point in UTC time, so the cycle goes on while the game is closed: 120 seconds
    // left at 1000 is kept as 1120, and loading at 1100 leaves 20.
    if (const auto seconds = SecondsToNextProfit())
        values.Set(ProfitTimestampKey, Timing::UtcNow() + *seconds);
    else
        values.Remove(ProfitTimestampKey);
}

// Bypasses the setters, so loading adds nothing to the city's totals here. The values are read
// before the base call, which may price the next upgrade from them.
void MTRCommercialBuilding::OnDeserialize(const StoredDictionary& values) {
    values.Read(MaxEmployeesKey, currentMaxEmployees);
    values.Read(EmployeesKey, currentEmployees);
    values.Read(ProfitKey, currentProfit);
    storedProfitTimeLeft = values.TryGet<double>(ProfitTimestampKey);
    // A moment already past becomes 0, so a long absence yields one waiting profit, not several.
    if (storedProfitTimeLeft)
        storedProfitTimeLeft = std::max(0.0, *storedProfitTimeLeft - Timing::UtcNow());
    MTRBuilding::OnDeserialize(values);
}

void MTRCommercialBuilding::OnDeserialized() {
    MTRBuilding::OnDeserialized();
    if (state() != BuildingState::Normal)
        return;
    UpdateNoEmployeesIcon();
    // During an upgrade the staff still comes and goes, but the profit loop waits for
    // OnUpgradeCompleted.
    if (!IsUpgrading())
        StartProfitLoop();
    StartStaffing();
}

void MTRCommercialBuilding::OnConstructionCompleted() {
    // Jobs and profit must be in place before the base call prices the next upgrade.
    SetMaxEmployees(maxEmployeesBaseValue);
    currentProfit = baseProfitCurrencies;
    MTRBuilding::OnConstructionCompleted();
    StartProfitLoop();
    StartStaffing();
    // A new shop starts with no staff, and no change of staff has updated the icon yet.
    UpdateNoEmployeesIcon();
}

void MTRCommercialBuilding::OnDemolishStarted() {
    MTRBuilding::OnDemolishStarted();
    StopProfitLoop();
    // Staffing stops before the counts are cleared, so nobody is hired again during demolition.
    Unschedule(employeesRoutine);
    SetEmployees(0);
    SetMaxEmployees(0);
}

void MTRCommercialBuilding::OnUpgradeStarted() {
    MTRBuilding::OnUpgradeStarted();
    StopProfitLoop();
}

void MTRCommercialBuilding::OnUpgradeCompleted(double endTime) {
    // Both gains are worked out for currentLevel, which must already be the new level, and before
    // the base call prices the next one.
    SetMaxEmployees(currentMaxEmployees + UpgradeJobs(currentLevel));
    currentProfit += UpgradeProfit(currentLevel);
    MTRBuilding::OnUpgradeCompleted(endTime);
    if (profitLoopRoutine)
        Log::Warning(Object().name + ": profitLoopRoutine is not null OnUpgradeCompleted");
    // Time since the upgrade ended counts toward the first cycle: with a cycle of 300, an end 100
    // seconds ago leaves 200. It must be set before the loop starts, which uses it up.
    storedProfitTimeLeft = std::max(0.0, profitTime - (Timing::time() - endTime));
    StartProfitLoop();
}

void MTRCommercialBuilding::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    for (const char* key : {MaxEmployeesKey, EmployeesKey})
        check.Expect<int>(values, key, StoredCheck::Between(0, HighestStoredCount));
    // Collected into the balance.
    check.ExpectOrMend<Currencies>(values, ProfitKey, &MTRGameState::IsPayable, &MTRGameState::Payable);
    // A past time is accepted, since OnDeserialize turns it into a wait of 0.
    check.Expect<double>(values, ProfitTimestampKey, StoredCheck::Finite<double>());
}

} // namespace MTR
