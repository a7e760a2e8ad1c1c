#pragma once

#include "core/economy/Currencies.h"
#include "core/storage/Serializing.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "world/building/BuildingActivity.h"
#include "world/building/IBuildingListener.h"
#include "world/grid/GridTile.h"

namespace KestrelEngine {

/// Stored as its number. A building that is being moved keeps its state; nothing sets `Moving`.
enum class BuildingState { Preview, Constructing, Normal, Moving, Demolishing };

/// The life cycle of a building, decoration or rock: timed construction and demolition that survive a restart, the
/// check for a road, and the icons that go with them. Its object also has a `GridTile` and a `Serializing`, and a
/// `Clickable` when the finished building is to take taps.
///
/// An override of a message calls the base first. When the building is removed, all `Scheduler` routines that its
/// object owns are stopped, those of subclasses too.
class Building : public Component, public ISerializingListener, public ITileListener, public IBuildingListener {
public:
    /// What `OnDeserialize` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    /// Of the people, jobs and power that a building keeps: far beyond any building's, and far below where the island's
    /// sums of them would overflow.
    static constexpr int HighestStoredCount = 100'000;
    static constexpr char DemolishIconKey[] = "Demolish";
    static constexpr int DemolishIconPriority = 1000;
    static constexpr char MissingRoadIconKey[] = "MissingRoad";
    static constexpr int MissingRoadIconPriority = 3;

    BuildingState state() const { return _state; }
    /// Only assigns.
    void SetState(BuildingState value) { _state = value; }
    bool IsConstructed() const;
    /// Also on a template's specimen.
    GridTile* Tile() const;
    void SetTile(GridTile* value) { tile = value; }

    const std::string& LocalizationKey() const;
    std::string LocalName() const;
    const std::string& CachedName() const;

    virtual Currencies PurchasePrice() const { return initialPurchasePrice; }
    virtual bool IsUnlocked() const { return true; }
    virtual std::string InfoText(bool& requireRefresh, bool& canSpeedup);
    /// For taps on the building, its construction site and its icons.
    virtual void ClickHandler(SceneObject& /*target*/) {}

    // Construction and demolition. Times are game seconds, and 0 when no such work runs.

    double ConstructionTimeLeft() const;
    double DemolishTimeLeft() const;
    /// Only in state `Normal`.
    virtual void StartDemolishing();
    /// The paid speed-ups; the work completes in the next frame.
    void FinishConstruction();
    void FinishDemolishing();
    /// Show the construction site in place of the building, and the building again.
    void SetConstructionSprite();
    void SetOriginalSprite();

    // The road

    virtual bool HasRoad() const { return hasRoad; }
    /// Saves a change.
    virtual void SetHasRoad(bool value);
    /// Whether a way of any kind touches a side of the footprint.
    virtual bool CheckForRoad();
    /// `road` is null when the building itself was moved.
    virtual void OnAdjacentRoadsChanged(GridTile* road);
    void UpdateMissingRoadIcon();

    void OnCreate() override;
    void OnRemoved() override;
    void OnSerialize(StoredDictionary& values) override;
    void OnDeserialize(const StoredDictionary& values) override;
    void OnDeserialized() override;
    void OnGridTileStatusChanged(GridTile::Status oldStatus) override;
    void OnGridTileHiddenChanged() override;
    void OnConstructionCompleted() override;

    Template constructionTemplate;
    Template demolishIconTemplate;
    Template missingRoadIconTemplate;
    Currencies initialPurchasePrice;
    int constructionTime = 0;
    int demolishTime = 0;
    AudioClip constructionSound;
    AudioClip speedUpSound;
    AudioClip demolishSound;
    bool checkForRoad = false;
    bool movable = false;
    bool destructible = false;
    /// The text key of its name, where that is not the object's name.
    std::string stringReference;

protected:
    /// Writes the building's state into the city's storage tree.
    void Save() const;
    /// Runs the routine on the `Scheduler`, owned by this building's object.
    void Schedule(const Routine& routine) const;
    /// Stops it, unless it is none or over, and clears it.
    static void Unschedule(Routine& routine);
    /// Ends a wait and sets its stored end to now, with the sound and the message of a paid speed-up.
    void SpeedUp(Routine& wait, double& endTime);
    static double TimeLeftOf(const Routine& wait);
    /// Sets or removes an icon whose tap goes to `ClickHandler`.
    void ShowStatusIcon(bool show, const std::string& key, const Template& iconTemplate, int priority);
    void Report(BuildingActivity activity) const;

    Ref<Serializing> serializing;
    bool hasRoad = false;
    /// Absolute game times; negative when none is stored.
    double constructedTime = -1;
    double demolishedTime = -1;
    Ref<SceneObject> constructionSceneObject;

private:
    Routine DefaultBehaviour();
    Routine ConstructionBehaviour();
    Routine WaitForConstruction();
    Routine DemolishBehaviour();
    Routine WaitForDemolish();

    void OnPlaced();
    void ShowSiteInsteadOfBuilding() const;
    void StopScheduledWork() const;

    BuildingState _state = BuildingState::Preview;
    Routine constructionEnumerator;
    Routine demolishEnumerator;
    Ref<GridTile> tile;
    mutable std::string cachedName;
};

} // namespace KestrelEngine
