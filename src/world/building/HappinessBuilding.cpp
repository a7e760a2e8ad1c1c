/*
 * Keeps a stored happiness value in step with the building's life: completion sets it to the base,
 * a finished upgrade moves it to the new level's target, and the start of demolition zeroes it.
 * Each handler runs the `PoweredBuilding` version first.
 */
#include "world/building/HappinessBuilding.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"

namespace KestrelEngine {
namespace {

constexpr char HappinessKey[] = "happiness";

} // namespace

int HappinessBuilding::UpgradeHappiness(int toLevel) const {
    if (maximumLevel == 0)
        return 0;
    const int steps = std::max(0, toLevel - currentLevel);
    // Integer arithmetic: with a base of 20, level 3 aims at 20 + 60 / 10 = 26, so a building at
    // 24 gains 2. A negative base mirrors this downwards.
    const int toTarget = baseHappinessValue + toLevel * baseHappinessValue / 10 - Happiness();
    return baseHappinessValue >= 0 ? std::max(steps, toTarget) : std::min(-steps, toTarget);
}

void HappinessBuilding::OnSerialize(StoredDictionary& values) {
    PoweredBuilding::OnSerialize(values);
    values.Set(HappinessKey, currentHappiness);
}

void HappinessBuilding::OnDeserialize(const StoredDictionary& values) {
    PoweredBuilding::OnDeserialize(values);
    values.Read(HappinessKey, currentHappiness);
}

void HappinessBuilding::OnConstructionCompleted() {
    PoweredBuilding::OnConstructionCompleted();
    SetHappiness(baseHappinessValue);
}

void HappinessBuilding::OnDemolishStarted() {
    PoweredBuilding::OnDemolishStarted();
    SetHappiness(0);
}

void HappinessBuilding::OnUpgradeCompleted(double endTime) {
    PoweredBuilding::OnUpgradeCompleted(endTime);
    SetHappiness(Happiness() + UpgradeHappiness(currentLevel));
}

void HappinessBuilding::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    check.Expect<int>(values, HappinessKey);
}

} // namespace KestrelEngine
