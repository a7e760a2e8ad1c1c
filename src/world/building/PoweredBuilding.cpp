/*
 * Balances power building by building: a repeating routine compares the city's shortage with this
 * building's share and moves that share down or up. The two setters send
 * `OnPowerConsumptionChanged` on a change, which refreshes the low-power icon. Loading writes the
 * fields directly, so `OnDeserialized` refreshes the icon and restarts the routine itself.
 */
#include "world/building/PoweredBuilding.h"

#include "core/scheduling/Timing.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace KestrelEngine {
namespace {

constexpr char PowerConsumedKey[] = "powerConsumed";
constexpr char PowerNeededKey[] = "powerNeeded";
constexpr float ShortestBalancingWait = 1;
constexpr float LongestBalancingWait = 5;

} // namespace

void PoweredBuilding::SetPowerConsumed(int value) {
    ChangePower(currentPowerConsumed, value);
}

void PoweredBuilding::SetPowerNeeded(int value) {
    ChangePower(currentPowerNeeded, value);
}

void PoweredBuilding::ChangePower(int& field, int value) {
    // The new value is stored before the message goes out, so listeners already see it; setting an
    // equal value sends nothing.
    if (std::exchange(field, value) != value)
        Object().Send(&IBuildingListener::OnPowerConsumptionChanged);
}

int PoweredBuilding::PowerShortagePercentage() const {
    const int needed = PowerNeeded();
    // Needing nothing counts as no shortage, which also avoids dividing by zero. With 20 of 30
    // supplied, 2000 / 30 gives 66, so the answer is 34.
    return needed <= 0 ? 0 : Math::Clamp(100 - PowerConsumed() * 100 / needed, 0, 100);
}

double PoweredBuilding::UpdateConsumptionWaitTime() const {
    return Random::Range(ShortestBalancingWait, LongestBalancingWait);
}

// A shortage of 15 takes no more than the 10 that a building has. With 8 to spare the shortage is
// -8, so subtracting it raises a building from 3 of 20 to 11. A step that changes nothing returns
// before the save.
void PoweredBuilding::UpdatePowerConsumption() {
    const int shortage = GetGlobalPowerShortage();
    const int consumed = PowerConsumed();
    if (shortage > 0 && consumed > 0)
        SetPowerConsumed(consumed - std::min(consumed, shortage));
    else if (shortage < 0 && consumed < PowerNeeded())
        SetPowerConsumed(std::min(PowerNeeded(), consumed - shortage));
    else
        return;
    Save();
}

int PoweredBuilding::UpgradePowerNeeded(int toLevel) const {
    return maximumLevel == 0 ? 0 : basePowerNeeded + toLevel * basePowerNeeded / 10 - currentPowerNeeded;
}

void PoweredBuilding::UpdateLowPowerIcon() {
    ShowStatusIcon(PowerConsumed() < PowerNeeded(), LowPowerIconKey, lowPowerIconTemplate, LowPowerIconPriority);
}

Routine PoweredBuilding::PowerConsumptionBehaviour() {
    co_yield NextFrame;
    for (;;) {
        UpdatePowerConsumption();
        co_yield Timing::time() + UpdateConsumptionWaitTime();
    }
}

void PoweredBuilding::RestartBalancing() {
    // Dropping the old routine first keeps two balancing loops from running side by side.
    Unschedule(behaviourRoutine);
    behaviourRoutine = PowerConsumptionBehaviour();
    Schedule(behaviourRoutine);
}

void PoweredBuilding::OnSerialize(StoredDictionary& values) {
    ActivatableBuilding::OnSerialize(values);
    values.Set(PowerConsumedKey, currentPowerConsumed);
    values.Set(PowerNeededKey, currentPowerNeeded);
}

void PoweredBuilding::OnDeserialize(const StoredDictionary& values) {
    ActivatableBuilding::OnDeserialize(values);
    values.Read(PowerConsumedKey, currentPowerConsumed);
    values.Read(PowerNeededKey, currentPowerNeeded);
}

void PoweredBuilding::OnDeserialized() {
    ActivatableBuilding::OnDeserialized();
    UpdateLowPowerIcon();
    RestartBalancing();
}

void PoweredBuilding::OnConstructionCompleted() {
    ActivatableBuilding::OnConstructionCompleted();
    SetPowerConsumed(0);
    SetPowerNeeded(basePowerNeeded);
    // The setters send nothing when both values were already right, so the icon needs its own
    // refresh.
    UpdateLowPowerIcon();
    RestartBalancing();
}

void PoweredBuilding::OnDemolishStarted() {
    ActivatableBuilding::OnDemolishStarted();
    Unschedule(behaviourRoutine);
    SetPowerConsumed(0);
    SetPowerNeeded(0);
}

void PoweredBuilding::OnUpgradeCompleted(double endTime) {
    ActivatableBuilding::OnUpgradeCompleted(endTime);
    // `currentLevel` was raised before this message, so the need moves to the figure for the level
    // just reached.
    SetPowerNeeded(PowerNeeded() + UpgradePowerNeeded(currentLevel));
}

void PoweredBuilding::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    for (const char* key : {PowerConsumedKey, PowerNeededKey})
        check.Expect<int>(values, key, StoredCheck::Between(0, HighestStoredCount));
}

} // namespace KestrelEngine
