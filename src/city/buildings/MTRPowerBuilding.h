#pragma once

#include "city/buildings/MTRBuilding.h"
#include "core/storage/StoredForward.h"

namespace MTR {

/// A power plant.
class MTRPowerBuilding : public MTRBuilding {
public:
    /// What `OnDeserialize` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    /// At level 0.
    int basePowerProduction = 0;

    int PowerProduction() const { return currentPowerProduction; }
    void SetPowerProduction(int value);
    /// The production gained on reaching that level.
    virtual int UpgradePowerProduction(int toLevel) const;

    Decimal ConstructionCostGoldPenalty() const override { return 0; }
    Decimal MaxFacilitiesConstructionGold() const override;
    Currencies UpgradeCost() const override;

    void OnSerialize(StoredDictionary& values) override;
    void OnDeserialize(const StoredDictionary& values) override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnUpgradeCompleted(double endTime) override;

protected:
    std::string StandingText(bool& requireRefresh) override;
    void DescribeOffer(InfoLines& lines) const override;

private:
    int currentPowerProduction = 0;
};

} // namespace MTR
