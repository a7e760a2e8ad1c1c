#pragma once

#include "core/storage/StoredForward.h"
#include "world/building/PoweredBuilding.h"

namespace KestrelEngine {

/// A building that adds to the city's happiness, or takes from it, from its completion until its demolition starts.
class HappinessBuilding : public PoweredBuilding {
public:
    /// What `OnDeserialize` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    /// 0 until it is activated. Every change but loading goes through the setter.
    virtual int Happiness() const { return Activated() ? currentHappiness : 0; }
    virtual void SetHappiness(int value) { currentHappiness = value; }
    /// The change on reaching that level: at least a point for each level still to go.
    virtual int UpgradeHappiness(int toLevel) const;

    void OnSerialize(StoredDictionary& values) override;
    void OnDeserialize(const StoredDictionary& values) override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnUpgradeCompleted(double endTime) override;

    /// At level 0; may be negative.
    int baseHappinessValue = 0;

protected:
    int currentHappiness = 0;
};

} // namespace KestrelEngine
