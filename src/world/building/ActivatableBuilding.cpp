/*
 * Treats activation as the step from level 0 to 1 of an upgradable building. While it is awaited,
 * cost, time and permission come from the activation fields; afterwards, and for buildings not
 * activatable, the base class decides.
 */
#include "world/building/ActivatableBuilding.h"

#include "world/grid/GridTileIcon.h"

namespace KestrelEngine {

void ActivatableBuilding::UpdateActivateHintIcon() {
    // `Activated` is also true for buildings that need no activation, so they get no hint.
    if (Activated() || IsUpgrading())
        RemoveActivateHintIcon();
    else
        ShowActivateHintIcon();
}

void ActivatableBuilding::ShowActivateHintIcon() {
    GridTileIcon::Instance(*this).SetIcon(ActivateIconKey, activateHintIconTemplate, ActivateIconPriority);
}

void ActivatableBuilding::RemoveActivateHintIcon() {
    GridTileIcon::Instance(*this).RemoveIcon(ActivateIconKey);
}

Currencies ActivatableBuilding::UpgradeCost() const {
    return AwaitsActivation() ? activationCost : UpgradableBuilding::UpgradeCost();
}

// Awaited activation skips the base class's conditions altogether.
bool ActivatableBuilding::CanUpgrade() const {
    return AwaitsActivation() || UpgradableBuilding::CanUpgrade();
}

int ActivatableBuilding::UpgradeTime() const {
    return AwaitsActivation() ? activationTime : UpgradableBuilding::UpgradeTime();
}

void ActivatableBuilding::UpdateLevelIcon(int level) {
    // Activation uses up level 1, so an activated building at level 1 shows 0 and at level 3 shows
    // 2.
    UpgradableBuilding::UpdateLevelIcon(activatable ? level - 1 : level);
}

void ActivatableBuilding::OnDeserialized() {
    UpgradableBuilding::OnDeserialized();
    if (activatable)
        UpdateActivateHintIcon();
}

void ActivatableBuilding::OnUpgradeCompleted(double endTime) {
    UpgradableBuilding::OnUpgradeCompleted(endTime);
    if (activatable)
        UpdateActivateHintIcon();
}

} // namespace KestrelEngine
