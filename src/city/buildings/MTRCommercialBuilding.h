#pragma once

#include "city/buildings/MTRBuilding.h"
#include "core/storage/StoredForward.h"

namespace MTR {

/// A shop. Residents fill its jobs, and at the end of each cycle its profit waits for the player's tap.
class MTRCommercialBuilding : public MTRBuilding {
public:
    /// What `OnDeserialize` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    static constexpr char ProfitIconKey[] = "Profit";
    static constexpr int ProfitIconPriority = 0;
    static constexpr char NoEmployeesIconKey[] = "NoEmployees";
    static constexpr int NoEmployeesIconPriority = 1;

    /// Of a cycle, in game seconds.
    int profitTime = 0;
    /// Of a fully staffed cycle at level 0.
    Currencies baseProfitCurrencies;
    int maxEmployeesBaseValue = 0;
    Vantor::Template profitIconTemplate;
    Vantor::Template lowProfitIconTemplate;
    Vantor::Template noEmployeesIconTemplate;

    // Jobs

    int MaxEmployees() const { return currentMaxEmployees; }
    void SetMaxEmployees(int value);
    int Employees() const { return currentEmployees; }
    void SetEmployees(int value);
    /// The jobs gained on reaching that level.
    int UpgradeJobs(int toLevel) const;
    /// One step of hiring or leaving; true when somebody did.
    bool UpdateEmployees();
    double EmployeeChangedUpdateWaitTime() const;
    double EmployeeUnchangedUpdateWaitTime() const;
    virtual void OnEmployeesChanged() { UpdateNoEmployeesIcon(); }

    // Profit

    /// What a cycle pays with the present staff; not rounded.
    virtual Currencies Profit() const;
    /// With full staff and without the server's factor.
    Currencies ProfitPerHour() const;
    /// Whole game seconds; 0 while no cycle runs.
    int ProfitTimeLeft() const;
    bool IsProfitWaiting() const { return bool(clickRoutine); }
    /// The cash per cycle gained on reaching that level.
    Currencies UpgradeProfit(int toLevel) const;
    static int TriangularFactor(int level) { return level * (level + 1) / 2; }
    virtual bool IsProfitMaxed(const Currencies& profit) const;
    virtual void CollectProfit(const Currencies& profit, bool maxed);
    /// Raises a stored profit that is below its level's.
    void FixProfit();

    // Lines of the info text

    virtual std::string GetPreviewProfitString() const;
    virtual std::string GetTimeUntilProfitString(const std::string& timeLeftString) const;
    virtual std::string GetCurrentProfitString() const;
    virtual std::string GetUpgradeOptionCommercialString() const;
    virtual std::string GetRoadNeededString() const;

    Currencies PurchasePrice() const override;
    Decimal MaxFacilitiesConstructionGold() const override;
    Currencies UpgradeCost() const override;

    /// Collects a waiting profit, in the next frame; else opens the building popup.
    void ClickHandler(SceneObject& target) override;
    void ClickProfitIcon(SceneObject& target);
    void ShowProfitIcon(bool maxed);
    void HideProfitIcon();
    void UpdateNoEmployeesIcon();

    void OnSerialize(StoredDictionary& values) override;
    void OnDeserialize(const StoredDictionary& values) override;
    void OnDeserialized() override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnUpgradeStarted() override;
    void OnUpgradeCompleted(double endTime) override;

protected:
    /// The wait of one cycle.
    virtual Routine WaitForProfit();

    std::string StandingText(bool& requireRefresh) override;
    void DescribeOffer(InfoLines& lines) const override;

    int currentEmployees = 0;
    int currentMaxEmployees = 0;
    /// The running `WaitForProfit`. Stopping it ends the cycle early.
    Routine profitRoutine;

private:
    void StartProfitLoop();
    void StopProfitLoop();
    void StartStaffing();
    Routine ProfitLoop();
    Routine StaffingBehaviour();
    /// None when no profit is planned.
    std::optional<double> SecondsToNextProfit() const;

    /// Of a fully staffed cycle at the present level.
    Currencies currentProfit;
    /// The length of the next wait, when a restart or an upgrade has used some of it up.
    std::optional<double> storedProfitTimeLeft;
    Routine clickRoutine;
    Routine profitLoopRoutine;
    Routine employeesRoutine;
};

} // namespace MTR
