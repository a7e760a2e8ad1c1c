#pragma once

#include "core/storage/StoredForward.h"
#include "world/building/Building.h"

#include <optional>

namespace KestrelEngine {

/// A building with levels, which it gains one at a time by timed upgrades. Demolition abandons a running upgrade.
class UpgradableBuilding : public Building {
public:
    /// What `OnDeserialize` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    static constexpr char LevelIconKey[] = "Level";
    static constexpr int LevelIconPriority = 100;
    static constexpr char UpgradeIconKey[] = "Upgrading";
    static constexpr int UpgradeIconPriority = 1000;

    /// One switch for all buildings, on at first.
    static bool LevelIconsHidden();
    static void SetLevelIconsHidden(bool hidden, IsometricGrid* grid);

    int CurrentLevel() const { return currentLevel; }
    bool IsUpgrading() const { return isUpgrading; }
    void SetIsUpgrading(bool value) { isUpgrading = value; }
    double UpgradeTimeLeft() const { return TimeLeftOf(upgradeRoutine); }

    virtual Currencies UpgradeCost() const { return initialPurchasePrice; }
    /// There is a next level, whatever the building is doing now.
    virtual bool CanUpgrade() const { return currentLevel < maximumLevel; }
    /// `CanUpgrade`, and neither an upgrade nor the demolition is under way. An override of `StartUpgrade` asks this
    /// before it takes any payment.
    bool CanStartUpgrade() const;
    /// In game seconds.
    virtual int UpgradeTime() const;
    virtual bool StartUpgrade();
    /// The paid speed-up; the upgrade completes in the next frame.
    virtual void FinishUpgrade();
    /// None when it can.
    virtual std::optional<std::string> ReasonWhyCantUpgrade(std::string& title);
    virtual void UpdateLevelIcon(int level);
    virtual void OnUpgradeIconClicked(SceneObject& /*icon*/) {}

    void OnCreate() override;
    void OnSerialize(StoredDictionary& values) override;
    void OnDeserialize(const StoredDictionary& values) override;
    void OnDeserialized() override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;

    Template upgradeIconTemplate;
    AudioClip upgradeSound;
    int initialLevel = 0;
    /// 0 for a building without levels.
    int maximumLevel = 10;
    int currentLevel = 0;

protected:
    /// The next upgrade is the one that activates the building.
    virtual bool IsActivationNext() const { return false; }

    /// The absolute game time at which the running upgrade ends; negative when none does.
    double upgradedTime = -1;

private:
    Routine UpgradeBehaviour();
    Routine WaitForUpgrade();

    void RunUpgrade();
    void EndUpgrade();
    void CompleteUpgrade();
    std::optional<double> UpgradeEndToStore() const;

    bool isUpgrading = false;
    Routine upgradeBehaviour;
    Routine upgradeRoutine;
};

} // namespace KestrelEngine
