#pragma once

#include "core/storage/StoredForward.h"
#include "world/building/ActivatableBuilding.h"

namespace KestrelEngine {

/// A building that needs electric power. Every few seconds it takes spare power or gives some up, so that the city as
/// a whole settles without anyone sharing it out.
class PoweredBuilding : public ActivatableBuilding {
public:
    /// What `OnDeserialize` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    static constexpr char LowPowerIconKey[] = "LowPower";
    static constexpr int LowPowerIconPriority = 2;

    // Every change but loading goes through the setters, so a subclass can keep the city's totals there.
    virtual int PowerConsumed() const { return currentPowerConsumed; }
    virtual void SetPowerConsumed(int value);
    /// 0 until it is activated.
    virtual int PowerNeeded() const { return Activated() ? currentPowerNeeded : 0; }
    virtual void SetPowerNeeded(int value);
    /// From 0 to 100.
    int PowerShortagePercentage() const;

    /// Game seconds until the next balancing step: a new random 1 to 5 each time.
    virtual double UpdateConsumptionWaitTime() const;
    /// What the city lacks; negative when it has power to spare.
    virtual int GetGlobalPowerShortage() const { return 0; }
    /// One balancing step.
    virtual void UpdatePowerConsumption();
    /// How much more it needs at that level.
    virtual int UpgradePowerNeeded(int toLevel) const;
    void UpdateLowPowerIcon();

    void OnPowerConsumptionChanged() override { UpdateLowPowerIcon(); }
    void OnSerialize(StoredDictionary& values) override;
    void OnDeserialize(const StoredDictionary& values) override;
    void OnDeserialized() override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnUpgradeCompleted(double endTime) override;

    Template lowPowerIconTemplate;
    /// At level 0.
    int basePowerNeeded = 0;

protected:
    int currentPowerNeeded = 0;
    int currentPowerConsumed = 0;

private:
    Routine PowerConsumptionBehaviour();

    void RestartBalancing();
    void ChangePower(int& field, int value);

    Routine behaviourRoutine;
};

} // namespace KestrelEngine
