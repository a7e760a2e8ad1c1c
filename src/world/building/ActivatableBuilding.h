#pragma once

#include "world/building/UpgradableBuilding.h"

namespace KestrelEngine {

/// A building that may need activating before it works. The activation is its first upgrade, at a price and a time of
/// its own.
class ActivatableBuilding : public UpgradableBuilding {
public:
    static constexpr char ActivateIconKey[] = "Activatable";
    static constexpr int ActivateIconPriority = 999;

    virtual bool CanActivate() const { return activatable && !Activated(); }
    virtual bool Activated() const { return !activatable || currentLevel > 0; }

    void UpdateActivateHintIcon();
    void ShowActivateHintIcon();
    void RemoveActivateHintIcon();

    Currencies UpgradeCost() const override;
    bool CanUpgrade() const override;
    int UpgradeTime() const override;
    void UpdateLevelIcon(int level) override;
    void OnDeserialized() override;
    void OnUpgradeCompleted(double endTime) override;

    Template activateHintIconTemplate;
    bool activatable = false;
    int activationTime = 0;
    Currencies activationCost;

protected:
    bool IsActivationNext() const override { return activatable && currentLevel == 0; }

private:
    bool AwaitsActivation() const { return activatable && !Activated(); }
};

} // namespace KestrelEngine
