#pragma once

#include "city/buildings/MTRBuilding.h"
#include "core/storage/StoredForward.h"

namespace MTR {

/// A house. Residents move in while the city has happiness to spare, and out when it lacks that, a road or power.
class MTRResidentialBuilding : public MTRBuilding {
public:
    /// What `OnDeserialize` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    /// At level 0.
    int maxPeopleBaseValue = 0;

    int MaxPeople() const { return currentMaxPeople; }
    void SetMaxPeople(int value);
    int People() const { return currentPeople; }
    void SetPeople(int value);
    /// The room gained on reaching that level.
    int UpgradePeople(int toLevel) const;

    /// One step of moving in or out; true when somebody did.
    bool UpdatePeople();
    virtual double UnchangedWaitTime() const;
    virtual double ChangedWaitTime() const;

    Currencies PurchasePrice() const override;
    Decimal MaxFacilitiesConstructionGold() const override;
    Currencies UpgradeCost() const override;

    void OnSerialize(StoredDictionary& values) override;
    void OnDeserialize(const StoredDictionary& values) override;
    void OnDeserialized() override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnUpgradeCompleted(double endTime) override;

protected:
    std::string StandingText(bool& requireRefresh) override;
    void DescribeOffer(InfoLines& lines) const override;

private:
    void StartMovingIn();
    Routine ResidentialBehaviour();

    int currentMaxPeople = 0;
    int currentPeople = 0;
    Routine behaviourRoutine;
};

} // namespace MTR
