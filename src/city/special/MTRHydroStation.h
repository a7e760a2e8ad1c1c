#pragma once

#include "city/buildings/MTRPowerBuilding.h"

namespace MTR {

class ExpansionBlock;

/// A power plant that stands in the river from the start. Its only upgrade is its activation.
class MTRHydroStation : public MTRPowerBuilding {
public:
    int activatedPowerProduction = 0;
    /// Every land block under it has to be bought first.
    bool needsLand = false;

    bool CanUpgrade() const override;
    std::optional<std::string> ReasonWhyCantUpgrade(std::string& title) override;
    Currencies UpgradeCost() const override { return activationCost; }
    int UpgradeTime() const override { return activationTime; }
    int UpgradeHappiness(int /*toLevel*/) const override { return 0; }
    int UpgradePowerProduction(int /*toLevel*/) const override { return activatedPowerProduction; }

    void OnFirstFrame() override;
    void OnUpgradeCompleted(double endTime) override;

protected:
    std::string StandingText(bool& requireRefresh) override;

private:
    bool LacksLand() const;

    std::vector<Ref<ExpansionBlock>> blocks;
};

} // namespace MTR
