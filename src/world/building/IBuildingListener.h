#pragma once

namespace KestrelEngine {

/// The messages of a building's life. They go to its object and that object's children, the last to its object alone.
class IBuildingListener {
public:
    virtual void OnConstructionStarted() {}
    virtual void OnConstructionCompleted() {}
    /// Sent again when a demolition resumes after loading.
    virtual void OnDemolishStarted() {}
    virtual void OnDemolishCompleted() {}
    virtual void OnSpeedupPurchased() {}
    virtual void OnUpgradeStarted() {}
    /// With the game time at which it ended.
    virtual void OnUpgradeCompleted(double /*upgradedTime*/) {}
    virtual void OnPowerConsumptionChanged() {}

protected:
    ~IBuildingListener() = default;
};

} // namespace KestrelEngine
