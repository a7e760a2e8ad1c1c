/*
 * Carries a building from placement through construction to demolition, as routines on the
 * `Scheduler`. `OnPlaced` or `OnDeserialized` starts `DefaultBehaviour`, which picks up at the
 * current state; `DemolishBehaviour` takes over at the end or after a load in mid-demolition. Each
 * timed step waits in a nested routine kept in a member, through which saving, the time left and
 * the paid speed-up reach it. Every change of state is saved before the next wait, so a restart
 * resumes with the stored end time.
 */
#include "world/building/Building.h"

#include "core/audio/SoundEffects.h"
#include "core/scheduling/Scheduler.h"
#include "core/scheduling/Timing.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "world/building/AttachChildTransform.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"

#include <algorithm>

namespace KestrelEngine {
namespace {

using Status = GridTile::Status;

// Names in the save file. With another `StateKey`, `CheckStored` would refuse buildings already
// saved.
constexpr char StateKey[] = "state";
constexpr char HasRoadKey[] = "hasRoad";
constexpr char ConstructedKey[] = "constructed";
constexpr char DemolishedKey[] = "demolished";

std::string NameOf(BuildingState state) {
    constexpr const char* Names[] = {"Preview", "Constructing", "Normal", "Moving", "Demolishing"};
    // A number outside the enum is printed as it is, so 7 gives "7".
    return std::size_t(state) < std::size(Names) ? Names[int(state)] : std::to_string(int(state));
}

// A stored end wins over the duration. At time 500 with a duration of 60 the end is 560, but a
// stored 530 stays 530, so reloading does not restart the wait.
double EndTime(double storedEnd, int duration) {
    return storedEnd >= 0 ? storedEnd : Timing::time() + duration;
}

// Prefers the time the running wait has yielded. `Save` also runs before the wait exists and after
// a speed-up has cleared it; then the stored end or the full duration counts. Nothing is written
// for a duration of 0 without a wait.
void StoreEndTime(StoredDictionary& values, const char* key, const Routine& wait, double storedEnd, int duration) {
    if (const double* awaited = wait ? std::get_if<double>(&wait.Current()) : nullptr)
        values.Set(key, *awaited);
    else if (duration > 0)
        values.Set(key, EndTime(storedEnd, duration));
}

} // namespace

void Building::OnCreate() {
    tile = Object().GetComponent<GridTile>();
    serializing = Object().GetComponent<Serializing>();
}

void Building::OnRemoved() {
    StopScheduledWork();
}

// A building counts as constructed until it is gone, even while it is being demolished.
bool Building::IsConstructed() const {
    return _state == BuildingState::Normal || _state == BuildingState::Moving || _state == BuildingState::Demolishing;
}

GridTile* Building::Tile() const {
    // The member is empty until `OnCreate` has run, so the component is looked up then.
    return tile ? tile.Get() : Object().GetComponent<GridTile>();
}

const std::string& Building::LocalizationKey() const {
    return stringReference.empty() ? Object().name : stringReference;
}

std::string Building::LocalName() const {
    return Localization::Get(LocalizationKey());
}

// Keeps the name found at the first call; renaming the object later does not change it.
const std::string& Building::CachedName() const {
    if (cachedName.empty())
        cachedName = Object().name;
    return cachedName;
}

std::string Building::InfoText(bool& requireRefresh, bool& canSpeedup) {
    Log::Warning("InfoText should have an override");
    requireRefresh = canSpeedup = false;
    return {};
}

// Acts on three changes only: becoming a preview, being placed, and being set down after a move,
// which can alter the roads next to it.
void Building::OnGridTileStatusChanged(Status oldStatus) {
    const Status status = tile->status();
    if (Object().IsBeingDestroyed())
        return;

    if (status == Status::Preview && serializing)
        // A preview has nothing to read. Once it has a key, a first read would start its life a second time.
        serializing->SkipFirstRead();
    else if (status == Status::Created && oldStatus == Status::Preview)
        OnPlaced();
    else if (status == Status::Created && oldStatus == Status::Moving)
        OnAdjacentRoadsChanged(nullptr);
}

void Building::OnPlaced() {
    SoundEffects::Play(constructionSound);
    // Assigned directly, as `SetHasRoad` could save the building while it is still a preview.
    // `DefaultBehaviour` saves it together with the new state.
    if (checkForRoad)
        hasRoad = CheckForRoad();
    Schedule(DefaultBehaviour());
}

void Building::OnSerialize(StoredDictionary& values) {
    values.Set(StateKey, int(_state));
    values.Set(HasRoadKey, HasRoad());
    if (_state == BuildingState::Constructing)
        StoreEndTime(values, ConstructedKey, constructionEnumerator, constructedTime, constructionTime);
    else if (_state == BuildingState::Demolishing)
        StoreEndTime(values, DemolishedKey, demolishEnumerator, demolishedTime, demolishTime);
}

void Building::OnDeserialize(const StoredDictionary& values) {
    // Read first, because the state decides which end time applies. A missing value leaves the
    // state as it is.
    _state = BuildingState(values.Get(StateKey, int(_state)));
    if (_state == BuildingState::Constructing)
        values.Read(ConstructedKey, constructedTime);
    else if (_state == BuildingState::Demolishing)
        values.Read(DemolishedKey, demolishedTime);
    values.Read(HasRoadKey, hasRoad);
}

void Building::OnDeserialized() {
    // Demolition resumes in its own routine from the top, so listeners get `OnDemolishStarted`
    // again after a load.
    if (!Object().IsBeingDestroyed())
        Schedule(_state == BuildingState::Demolishing ? DemolishBehaviour() : DefaultBehaviour());
}

Routine Building::DefaultBehaviour() {
    // Only a newly placed building passes here; one loaded in `Constructing` goes straight to the
    // wait without a second report.
    if (_state == BuildingState::Preview) {
        _state = BuildingState::Constructing;
        Report(BuildingActivity::Construction);
        Object().Broadcast(&IBuildingListener::OnConstructionStarted);
        Save();
    }
    if (_state == BuildingState::Constructing) {
        co_yield ConstructionBehaviour();
        // Set before the broadcast, so that listeners already find `IsConstructed` true.
        _state = BuildingState::Normal;
        Object().Broadcast(&IBuildingListener::OnConstructionCompleted);
        Save();
    } else if (_state != BuildingState::Normal) {
        Log::Warning(Format("Building is in weird state {0}.", NameOf(_state)));
        co_return;
    }

    if (Clickable* clickable = Clickable::InstanceIfAvailable(*this))
        clickable->OnClickEvent.Add(this, &Building::ClickHandler);
    // A building loaded in `Normal` gets no `OnConstructionCompleted`, so its icon is brought up
    // to date here.
    UpdateMissingRoadIcon();
}

Routine Building::ConstructionBehaviour() {
    // Without a construction time no site appears, and `DefaultBehaviour` goes on to `Normal`.
    if (constructionTime <= 0)
        co_return;
    SetConstructionSprite();
    // Kept in a member while it runs, since `SpeedUp` ends this inner wait and lets the outer
    // routine carry on.
    constructionEnumerator = WaitForConstruction();
    co_yield constructionEnumerator;
    constructionEnumerator = nullptr;
    SetOriginalSprite();
}

Routine Building::WaitForConstruction() {
    // Yields an absolute game time, not a length; `StoreEndTime` reads it back from the routine.
    co_yield EndTime(constructedTime, constructionTime);
}

void Building::OnConstructionCompleted() {
    UpdateMissingRoadIcon();
}

void Building::StartDemolishing() {
    if (_state != BuildingState::Normal)
        return Log::Warning(Format("{0}: Cannot demolish in state {1}", Object().name, NameOf(_state)));
    SoundEffects::Play(demolishSound);
    // The state changes inside the routine, so without a scheduler the building stays `Normal`.
    if (Scheduler::IsAvailable())
        Schedule(DemolishBehaviour());
}

Routine Building::DemolishBehaviour() {
    _state = BuildingState::Demolishing;
    Object().Broadcast(&IBuildingListener::OnDemolishStarted);
    // The wait does not exist yet, so this stores now plus `demolishTime`, or the end already
    // loaded.
    Save();
    ShowStatusIcon(true, DemolishIconKey, demolishIconTemplate, DemolishIconPriority);
    demolishEnumerator = WaitForDemolish();
    co_yield demolishEnumerator;

    demolishEnumerator = nullptr;
    GridTileIcon::Instance(*this).RemoveIcon(DemolishIconKey);
    Report(BuildingActivity::Destroy);
    Object().Broadcast(&IBuildingListener::OnDemolishCompleted);
    // Comes last, because it removes the building's own tile; the report and the broadcast before
    // it still need the object.
    IsometricIsland::Current(*this)->builder()->DestroyTile(tile);
}

Routine Building::WaitForDemolish() {
    co_yield EndTime(demolishedTime, demolishTime);
}

double Building::ConstructionTimeLeft() const {
    return TimeLeftOf(constructionEnumerator);
}

double Building::DemolishTimeLeft() const {
    return TimeLeftOf(demolishEnumerator);
}

void Building::FinishConstruction() {
    SpeedUp(constructionEnumerator, constructedTime);
}

void Building::FinishDemolishing() {
    SpeedUp(demolishEnumerator, demolishedTime);
}

void Building::SetConstructionSprite() {
    // Without a template the building itself stays visible, and `SetOriginalSprite` later finds no
    // site to take away.
    if (!constructionTemplate)
        return Log::Warning("Building " + Object().name + " has constructionTemplate null");
    constructionSceneObject = constructionTemplate.Instantiate();
    Extensions::AttachChildTransform(Object(), *constructionSceneObject, SpriteAlignment::Custom);
    // The site is an object of its own, so it needs its own handler for taps to reach the
    // building.
    Clickable::Instance(*constructionSceneObject).OnClickEvent.Add(this, &Building::ClickHandler);
    ShowSiteInsteadOfBuilding();
}

void Building::SetOriginalSprite() {
    // The member is cleared first, so that a change of visibility no longer refers to a site on
    // its way out.
    SceneObject* site = std::exchange(constructionSceneObject, nullptr);
    if (!site)
        return;
    // Follows the tile, so a building finished while hidden stays hidden.
    GridTile::SetShown(Object(), !tile->hidden());
    Clickable::Instance(*site).OnClickEvent.Remove(this, &Building::ClickHandler);
    site->SetActive(false);
    site->Destroy();
}

void Building::OnGridTileHiddenChanged() {
    // During construction the tile's visibility goes to the site, and the building is hidden
    // again.
    if (constructionSceneObject)
        ShowSiteInsteadOfBuilding();
}

void Building::ShowSiteInsteadOfBuilding() const {
    GridTile::SetShown(*constructionSceneObject, !tile->hidden());
    GridTile::SetShown(Object(), false);
}

void Building::SetHasRoad(bool value) {
    if (std::exchange(hasRoad, value) != value)
        Save();
}

bool Building::CheckForRoad() {
    const IsometricGrid* grid = tile->grid();
    // A tile without a grid has no neighbours and so no road.
    return grid && grid->AnyNeighbourTile(*tile, [](const GridTile& neighbour) { return neighbour.road() != nullptr; });
}

// Looks at all neighbours afresh instead of trusting the one road named, since another may still
// touch the building when that one goes.
void Building::OnAdjacentRoadsChanged(GridTile* /*road*/) {
    if (checkForRoad)
        SetHasRoad(CheckForRoad());
    UpdateMissingRoadIcon();
}

void Building::UpdateMissingRoadIcon() {
    // Asks the virtual `HasRoad`, so a subclass's own answer decides, not the stored field.
    ShowStatusIcon(checkForRoad && !HasRoad(), MissingRoadIconKey, missingRoadIconTemplate, MissingRoadIconPriority);
}

void Building::ShowStatusIcon(bool show, const std::string& key, const Template& iconTemplate, int priority) {
    if (show)
        GridTileIcon::Instance(*this).SetIcon(key, iconTemplate, priority, {this, &Building::ClickHandler});
    else
        GridTileIcon::Instance(*this).RemoveIcon(key);
}

void Building::Save() const {
    // A removed building's key may already belong to its successor.
    if (serializing && tile->status() != Status::Destroyed)
        serializing->Serialize();
}

void Building::Schedule(const Routine& routine) const {
    Scheduler::Instance()->StartRoutine(routine, Object());
}

void Building::Unschedule(Routine& routine) {
    // Clears the caller's handle before stopping the routine; `TimeLeftOf` then gives 0 and
    // `StoreEndTime` falls back to the stored end.
    if (const Routine running = std::exchange(routine, nullptr); running && !running.IsDone())
        Scheduler::Instance()->StopRoutine(running);
}

void Building::StopScheduledWork() const {
    // When the object goes, its routines end at their next step; when the whole scene goes, the scheduler takes
    // them along. Only a building taken off an object that stays would leave them running on nothing.
    Scheduler* scheduler = Scheduler::InstanceIfAvailable();
    if (scheduler && !Object().IsBeingDestroyed())
        scheduler->DestroyedSceneObject(Object());
}

void Building::SpeedUp(Routine& wait, double& endTime) {
    if (!wait)
        return;
    SoundEffects::Play(speedUpSound);
    // Must precede the save: with the wait cleared, this is the end that gets written. Sped up at
    // 500 instead of 560, the building stores 500, and after a restart that time has already
    // passed.
    endTime = Timing::time();
    Unschedule(wait);
    Object().Broadcast(&IBuildingListener::OnSpeedupPurchased);
    // It is paid for, even if the game closes before the next frame.
    Save();
}

double Building::TimeLeftOf(const Routine& wait) {
    return wait ? Scheduler::TimeLeft(wait) : 0;
}

void Building::Report(BuildingActivity activity) const {
    // Without a current island the activity goes unreported.
    if (const IsometricIsland* island = IsometricIsland::Current(*this))
        island->BuildingActed(activity, Object().name);
}

void Building::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    // Every building is written with its state; without it, it would be taken for a preview.
    if (!values.Contains(StateKey))
        check.Refuse(values, StateKey, "it is missing");
    // Limits the number to 0 through 4, which `OnDeserialize` relies on when it casts to the enum
    // unchecked.
    check.ExpectNotNull<int>(values, StateKey,
                             StoredCheck::Between(int(BuildingState::Preview), int(BuildingState::Demolishing)));
    check.Expect<bool>(values, HasRoadKey);
    for (const char* key : {ConstructedKey, DemolishedKey})
        check.Expect<double>(values, key, StoredCheck::Finite<double>());
}

} // namespace KestrelEngine
