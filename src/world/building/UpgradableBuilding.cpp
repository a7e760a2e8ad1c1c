/*
 * Runs timed upgrades as a routine that records the end time, announces the start, shows an icon,
 * waits, and then raises the level. `StartUpgrade` and loading both enter it through `RunUpgrade`;
 * `isUpgrading` tells it whether to begin afresh or to resume. In the save, the presence of the
 * end time is what marks a running upgrade. Completion and demolition share `EndUpgrade`, but
 * demolition leaves the level as it was.
 */
#include "world/building/UpgradableBuilding.h"

#include "core/audio/SoundEffects.h"
#include "core/scheduling/Timing.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/text/Localization.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"

namespace KestrelEngine {
namespace {

constexpr char LevelKey[] = "level";
constexpr char UpgradedTimeKey[] = "upgradedTime";
/// Far beyond the last level of any building.
constexpr int HighestStoredLevel = 1000;
constexpr char MissingEndTime[] = "upgradedTime shouldn't be less then 0";
constexpr int FewestBaseMinutes = 5;

struct LevelIconSwitch {
    bool levelIconsHidden = true;
};

} // namespace

bool UpgradableBuilding::LevelIconsHidden() {
    return Process::State<LevelIconSwitch>().levelIconsHidden;
}

// Without a grid the switch is still stored, but no icon is refreshed. Setting the value it
// already has does nothing.
void UpgradableBuilding::SetLevelIconsHidden(bool hidden, IsometricGrid* grid) {
    if (std::exchange(Process::State<LevelIconSwitch>().levelIconsHidden, hidden) == hidden || !grid)
        return;
    for (const GridTile* placed : grid->Tiles())
        if (auto* building = placed->Object().GetComponent<UpgradableBuilding>())
            building->UpdateLevelIcon(building->currentLevel);
}

void UpgradableBuilding::OnCreate() {
    Building::OnCreate();
    currentLevel = initialLevel;
}

bool UpgradableBuilding::CanStartUpgrade() const {
    return !isUpgrading && state() != BuildingState::Demolishing && CanUpgrade();
}

// The base is the construction time in whole minutes, at least 5. A construction time of 600
// seconds gives 10 minutes; at level 5 the factor is 0.75 + 0.75 = 1.5, so the upgrade takes 15
// minutes, or 900 seconds.
int UpgradableBuilding::UpgradeTime() const {
    const int baseMinutes = std::max(FewestBaseMinutes, constructionTime / 60);
    // Single precision decides some of the whole minutes.
    return 60 * Math::ToInt((float(currentLevel) * 0.15f + 0.75f) * float(baseMinutes));
}

bool UpgradableBuilding::StartUpgrade() {
    if (!CanStartUpgrade()) {
        // If a next level exists, the refusal must come from the building's present state, which
        // decides the message.
        Log::Warning(CanUpgrade() ? Object().name + ": Cannot upgrade during an upgrade or a demolition"
                                  : Format("{0}: Cannot upgrade, since current level is {1} and maximum level is {2}",
                                           Object().name, currentLevel, maximumLevel));
        return false;
    }
    SoundEffects::Play(upgradeSound);
    RunUpgrade();
    return true;
}

void UpgradableBuilding::RunUpgrade() {
    upgradeBehaviour = UpgradeBehaviour();
    Schedule(upgradeBehaviour);
}

Routine UpgradableBuilding::UpgradeBehaviour() {
    // A resumed upgrade arrives with the flag already set, so it keeps its stored end time and
    // does not announce the start again.
    if (!std::exchange(isUpgrading, true)) {
        upgradedTime = Timing::time() + UpgradeTime();
        Object().Broadcast(&IBuildingListener::OnUpgradeStarted);
        Save();
    }
    const Clickable::ClickAction tap(this, &UpgradableBuilding::OnUpgradeIconClicked);
    GridTileIcon::Instance(*this).SetIcon(UpgradeIconKey, upgradeIconTemplate, UpgradeIconPriority, tap);
    // The wait is a routine of its own, so that `FinishUpgrade` and `UpgradeTimeLeft` can refer to
    // it apart from the steps around it.
    upgradeRoutine = WaitForUpgrade();
    co_yield upgradeRoutine;
    CompleteUpgrade();
}

Routine UpgradableBuilding::WaitForUpgrade() {
    // Reached when an upgrade is resumed with a negative end time: it then waits the full duration
    // from now.
    if (upgradedTime < 0) {
        Log::Warning(MissingEndTime);
        upgradedTime = Timing::time() + UpgradeTime();
    }
    co_yield upgradedTime;
}

void UpgradableBuilding::EndUpgrade() {
    GridTileIcon::Instance(*this).RemoveIcon(UpgradeIconKey);
    upgradeRoutine = upgradeBehaviour = nullptr;
    isUpgrading = false;
}

// The order matters. The report asks about the next upgrade, so it precedes the new level. The
// level rises before the broadcast because listeners work out their new values from
// `currentLevel`. `EndUpgrade` leaves `upgradedTime` alone, so the message can still carry it.
// Saving last stores the finished state.
void UpgradableBuilding::CompleteUpgrade() {
    Report(IsActivationNext() ? BuildingActivity::Activate : BuildingActivity::Upgrade);
    EndUpgrade();
    UpdateLevelIcon(++currentLevel);
    Object().Broadcast(&IBuildingListener::OnUpgradeCompleted, upgradedTime);
    Save();
}

void UpgradableBuilding::FinishUpgrade() {
    SpeedUp(upgradeRoutine, upgradedTime);
}

// Looks at levels alone, so an upgrade already under way gives no reason here. The title comes
// back empty in either case.
std::optional<std::string> UpgradableBuilding::ReasonWhyCantUpgrade(std::string& title) {
    title.clear();
    if (CanUpgrade())
        return std::nullopt;
    return Localization::Get("object_upgraded_to_maximum_level");
}

void UpgradableBuilding::UpdateLevelIcon(int level) {
    GridTileIcon& icons = GridTileIcon::Instance(*this);
    if (LevelIconsHidden())
        return icons.RemoveIcon(LevelIconKey);
    if (maximumLevel == 0 || state() == BuildingState::Constructing)
        return;

    const std::vector<Template>& byLevel = IsometricIsland::Current(*this)->upgradeLevelIcons;
    // The list is indexed by level: three icons serve levels 0 to 2. For level 3 the old icon is
    // removed, so that it can't show a level the building has left.
    if (level >= 0 && level < std::ssize(byLevel))
        return icons.SetIcon(LevelIconKey, byLevel[level], LevelIconPriority);
    Log::Warning(Format("{0}: level is out of bounds {1}", Object().name, level));
    icons.RemoveIcon(LevelIconKey);
}

void UpgradableBuilding::OnSerialize(StoredDictionary& values) {
    Building::OnSerialize(values);
    values.Set(LevelKey, currentLevel);
    // A key left from an earlier save would make the next load resume an upgrade that is over.
    if (!isUpgrading)
        values.Remove(UpgradedTimeKey);
    else if (const std::optional<double> end = UpgradeEndToStore())
        values.Set(UpgradedTimeKey, *end);
}

std::optional<double> UpgradableBuilding::UpgradeEndToStore() const {
    if (upgradedTime >= 0)
        return upgradedTime;
    if (!upgradeRoutine && UpgradeTime() < 1) {
        Log::Warning("Cannot find what to store for 'upgradedTime'");
        return std::nullopt;
    }
    Log::Warning(MissingEndTime);
    return Timing::time() + (upgradeRoutine ? UpgradeTimeLeft() : UpgradeTime());
}

void UpgradableBuilding::OnDeserialize(const StoredDictionary& values) {
    Building::OnDeserialize(values);
    values.Read(LevelKey, currentLevel);
    // Reset first, so that a save without the key leaves no end time from before.
    upgradedTime = -1;
    isUpgrading = values.Read(UpgradedTimeKey, upgradedTime);
}

void UpgradableBuilding::OnDeserialized() {
    Building::OnDeserialized();
    UpdateLevelIcon(currentLevel);
    if (isUpgrading)
        RunUpgrade();
}

void UpgradableBuilding::OnConstructionCompleted() {
    Building::OnConstructionCompleted();
    UpdateLevelIcon(currentLevel);
}

void UpgradableBuilding::OnDemolishStarted() {
    Building::OnDemolishStarted();
    // Completing it would put the building's values back into the city's totals for good.
    Unschedule(upgradeBehaviour);
    // Clearing the flag also keeps the abandoned upgrade's end time out of the next save.
    EndUpgrade();
}

void UpgradableBuilding::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    check.Expect<int>(values, LevelKey, StoredCheck::Between(0, HighestStoredLevel));
    // A negative time passes this check; `WaitForUpgrade` replaces it.
    check.Expect<double>(values, UpgradedTimeKey, StoredCheck::Finite<double>());
}

} // namespace KestrelEngine
