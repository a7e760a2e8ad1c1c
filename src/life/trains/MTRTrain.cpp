/*
 * Drives a train as a row of separate vehicles that hold a common wagon list. The locomotive finds
 * the way, calls at stations and fits the train's length; each wagon takes its turns from a queue
 * that the one ahead fills, and hands them on. Place in the list decides who is locomotive or last
 * wagon, and so also the look. Stopping and continuing go through the whole list, so that the
 * distances between wagons stay the same.
 */
#include "life/trains/MTRTrain.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "life/settings/MTRSettings.h"
#include "life/traffic/MTRVehicleManager.h"
#include "life/trains/MTRTrainStation.h"
#include "life/trains/TrainSmoke.h"
#include "world/grid/IsometricIsland.h"

#include <algorithm>

namespace MTR {
namespace {

/// A train that has driven no more pieces than this passes a station.
constexpr int LongestUnpaidRide = 5;
/// Stopping between two frames' moves leaves every wagon the same distance on.
constexpr double StopDelay = 0.001;
// Indexed by the numeric value of a Direction, so the order must follow that type.
constexpr const char* DirectionNames[] = {"North", "East", "South", "West"};

bool IsMissing(const MTRTrain::Wagon& look) {
    return std::ranges::none_of(look.WagonSprites, [](const Sprite& sprite) { return bool(sprite); });
}

// The list must not be empty; InitializeSprites and ChooseLook check that before they get here.
const MTRTrain::Wagon& AnyButLast(const std::vector<MTRTrain::Wagon>& looks) {
    return looks[Random::Range(0, int(looks.size()) - 1)];
}

} // namespace

// Life

void MTRTrain::OnCreate() {
    Vehicle::OnCreate();
    MTRSettings::Instance().ChristmasSettingChanged.Add(this, &MTRTrain::OnChristmasSettingChanged);
    _particleSystem = Object().GetComponentInChildren<TrainSmoke>();
    if (_particleSystem)
        _particleSystem->Object().SetActive(false);
}

void MTRTrain::OnFrame() {
    Vehicle::OnFrame();
    if (IsLocomotive())
        FitWagonCount();
    UpdateSmoke();
}

void MTRTrain::OnRemoved() {
    UnbindStationEvents();
    MTRSettings::Instance().ChristmasSettingChanged.Remove(this, &MTRTrain::OnChristmasSettingChanged);
    // An ordinary wagon that is taken off, as in UncoupleTail, leaves the rest running.
    if (!Stuck && !IsLocomotive())
        return;
    // The rest cannot go on without it. A wagon reports that it is stuck only while it is not stopped.
    for (MTRTrain* wagon : *_wagonList) {
        if (wagon) {
            wagon->Stuck = true;
            wagon->Continue();
        }
    }
}

void MTRTrain::UpdateSmoke() const {
    if (!_particleSystem)
        return;
    _particleSystem->emitting = !_stopped && IsLocomotive();
    SceneObject& funnel = _particleSystem->Object();
    funnel.SetLocalPosition({particleSystemOffsets[int(direction)], funnel.LocalPosition().z});
    funnel.SetActive(IsLocomotive());
}

MTRVehicleManager* MTRTrain::VehicleManager() {
    // Looked up on first use and then kept. While there is no island, or its manager is of another
    // type, the result is null and the next call tries again.
    if (const IsometricIsland* island = _vehicleManager ? nullptr : IsometricIsland::Current(*this))
        _vehicleManager = dynamic_cast<MTRVehicleManager*>(island->vehicleManager());
    return _vehicleManager;
}

// The order of the wagons

int MTRTrain::_Index() const {
    // Found by WagonId, so ids must be unique within a train. A wagon that is not in the list gets
    // -1.
    const auto isThis = [this](const MTRTrain* wagon) { return wagon && wagon->WagonId == WagonId; };
    const auto place = std::ranges::find_if(*_wagonList, isThis);
    return place == _wagonList->end() ? -1 : int(place - _wagonList->begin());
}

// The list runs from the tail at the front to the locomotive at the back; Reversed swaps the two
// roles without moving any entry.
bool MTRTrain::IsLocomotive() const {
    return _Index() == (Reversed ? 0 : LastIndex());
}

bool MTRTrain::IsLastWagon() const {
    return _Index() == (Reversed ? LastIndex() : 0);
}

MTRTrain* MTRTrain::GetPreviousOrNextWagon(bool previous) const {
    const int index = _Index();
    const int neighbour = index + (previous ? -1 : 1);
    return index >= 0 && neighbour >= 0 && neighbour <= LastIndex() ? (*_wagonList)[neighbour].Get() : nullptr;
}

void MTRTrain::DebugList() const {
    Log::Info("Current wagons:");
    for (const Ref<MTRTrain>& wagon : *_wagonList) {
        std::string turns;
        for (Direction turn : wagon->_nextDirections)
            turns += std::string(DirectionNames[int(turn)]) + ",";
        Log::Info(Format("I'm wagon {0} and my Index is {1}. My directions are {2}.", wagon->WagonId, wagon->_Index(),
                         turns));
    }
}

// Coupling

int MTRTrain::DetermineWagonCount() {
    MTRVehicleManager* manager = VehicleManager();
    if (!manager)
        return 0;
    int bestLevel = 0;
    for (const MTRTrainStation* station : manager->GetTrainStations())
        bestLevel = std::max(bestLevel, station->CurrentLevel());
    // The best station sets the length, with one more wagon for every second level: level 0 gives
    // 1, levels 1 and 2 give 2, level 3 gives 3. The result is compared with the last index, so it
    // does not count the locomotive.
    return (bestLevel + 1) / 2 + 1;
}

void MTRTrain::FitWagonCount() {
    if (_wagonList->empty())
        _wagonList->emplace_back(this);
    _preferredWagonCount = DetermineWagonCount();

    // A standing locomotive cannot pull ahead to make room, so its train changes only once it moves again.
    if (_stopped || Stuck)
        return;
    // Grows by as many wagons as needed in one frame. It ends early if no wagon can be made, or if
    // pulling ahead leaves the train stuck.
    while (!Stuck && LastIndex() < _preferredWagonCount && CoupleWagon()) {
    }
    // Shrinks by one wagon a frame. The wanted number is at least 0, so two or more entries are in
    // the list here and a new tail remains.
    if (LastIndex() > _preferredWagonCount)
        UncoupleTail();
}

bool MTRTrain::CoupleWagon() {
    MTRTrain* wagon = CreateWagon(_WagonTemplate(), location, targetLocation, direction, roadType, false);
    if (!wagon)
        return false;
    // The id and the place in the list must be set before the sprites are chosen, because
    // ChooseLook finds the wagon's role through them.
    wagon->WagonId = UnusedWagonId();
    wagon->SetWagonList(_wagonList);
    // Inserting at the locomotive's own index puts the wagon directly before it in the list and
    // moves the locomotive up by one.
    _wagonList->emplace(_wagonList->begin() + _Index(), wagon);
    wagon->InitializeSprites();
    InitializeSprites();

    // The wagon takes the locomotive's place, which pulls ahead without calling at stations.
    _creatingWagons = true;
    // The time it takes to cover one WagonDistance at minSpeed: a distance of 1 at a speed of 2
    // would give half a second.
    UpdatePosition(WagonDistance / minSpeed);
    UpdateTransform();
    _creatingWagons = false;
    return true;
}

void MTRTrain::UncoupleTail() {
    // Destroyed while the list still refers to it. The wagon that is then at the front needs its
    // sprites chosen again, as it has become the last one.
    _wagonList->front()->Object().Destroy();
    _wagonList->erase(_wagonList->begin());
    _wagonList->front()->InitializeSprites();
}

int MTRTrain::UnusedWagonId() const {
    int highest = WagonId;
    for (const Ref<MTRTrain>& wagon : *_wagonList)
        highest = std::max(highest, wagon->WagonId);
    // One above the highest in use, so ids 1 and 3 give 4; gaps are not filled.
    return highest + 1;
}

const Template& MTRTrain::_WagonTemplate() {
    if (!_wagonTemplate && VehicleManager())
        _wagonTemplate = VehicleManager()->trainTemplate;
    else if (!_wagonTemplate)
        Log::Error("Failed to find the train template.");
    return _wagonTemplate;
}

MTRTrain* MTRTrain::CreateWagon(const Template& source, GridPoint at, GridPoint target, Direction heading,
                                int onRoadType, bool) {
    if (!source)
        return nullptr;
    // Checked on the template, so that a wrong one leaves no stray object behind.
    if (!source.GetComponent<MTRTrain>()) {
        Log::Error("Failed to instantiate a vehicle for MTRLocomotive because template " + source.Name() +
                   " is not a MTRTrain.");
        return nullptr;
    }
    auto* wagon = source.Instantiate().GetComponent<MTRTrain>();
    // Place, heading and target are copied from the locomotive before the wagon is spawned on its
    // road.
    wagon->InitializeMoving(at, heading, target);
    wagon->Spawn(onRoadType);
    return wagon;
}

// Looks

void MTRTrain::InitializeSprites() {
    if (IsMissing(LocomotiveSprites))
        return Log::Error("No Locomotive sprites set.");
    if (IsMissing(LastWagonSprites))
        return Log::Error("No last wagon sprites set.");
    if (WagonSprites.empty())
        return Log::Error("No wagon sprites set.");
    sprites = ChooseLook().WagonSprites;
    SetDirection(direction);
}

// The Christmas look applies only when there are Christmas wagons, and has no special last wagon.
// Ordinary wagons draw at random on each call, so their look can change whenever the sprites are
// set up again.
const MTRTrain::Wagon& MTRTrain::ChooseLook() const {
    if (MTRSettings::Instance().IsChristmas() && !XMasWagonSprites.empty())
        return IsLocomotive() ? XMasLocomotiveSprites : AnyButLast(XMasWagonSprites);
    if (IsLocomotive())
        return LocomotiveSprites;
    return IsLastWagon() ? LastWagonSprites : AnyButLast(WagonSprites);
}

void MTRTrain::OnChristmasSettingChanged() {
    for (MTRTrain* wagon : *_wagonList)
        if (wagon)
            wagon->InitializeSprites();
}

// The way

void MTRTrain::UpdatePosition(float dt) {
    // A stopped vehicle does not move at all, so it uses up no queued turns either.
    if (!_stopped)
        Vehicle::UpdatePosition(dt);
}

bool MTRTrain::FindDirection(bool dontTurnBack) {
    if (!IsLocomotive()) {
        const Direction heading = PopNextDirection();
        targetLocation = GridPoint(CurrentLocationIndex().Step(heading), true);
        // Set before PassTurnBack, which hands the current direction to the wagon behind. Each
        // turn thus travels down the train one wagon at a time, and is used when that wagon
        // reaches its own target.
        SetDirection(heading);
        PassTurnBack();
        return true;
    }
    if (MTRTrainStation* station = StationToCallAt()) {
        // The target stays, so the way on is asked for at once.
        CallAt(*station);
        return true;
    }
    const bool found = Vehicle::FindDirection(dontTurnBack);
    // Counts the pieces since the last stop, which decide both whether the next station is called
    // at and what it pays.
    ++_railsDriven;
    PassTurnBack();
    return found;
}

void MTRTrain::PassTurnBack() const {
    if (MTRTrain* behind = nextWagon())
        behind->PushNextDirection(direction);
}

Direction MTRTrain::PopNextDirection() {
    if (_nextDirections.empty()) {
        Log::Warning("No directions available.");
        // A wagon without a queued turn has lost the one ahead. North is just a value to return;
        // Stuck is what tells the rest of the code.
        Stuck = true;
        return Direction::North;
    }
    const Direction next = _nextDirections.front();
    _nextDirections.pop_front();
    return next;
}

// The way back runs through the turns from last to first, each turned round: North, East becomes
// West, South.
std::vector<Direction> MTRTrain::GetReverseDirections(const std::vector<Direction>& directions) {
    std::vector<Direction> wayBack(directions.rbegin(), directions.rend());
    std::ranges::transform(wayBack, wayBack.begin(), GetOppositeDirection);
    return wayBack;
}

void MTRTrain::InitializeMoving(GridPoint at, Direction heading, GridPoint target) {
    location = at;
    direction = heading;
    targetLocation = target;
}

void MTRTrain::SetTargetLocationWhenTurningAround() {
    const GridIndex ahead(GetNewLocation(0.5f, 1, location, direction));
    // With no valid cell ahead, the old target stays.
    if (!ahead.isInvalid())
        targetLocation = GridPoint(ahead, true);
}

// Stations

MTRTrainStation* MTRTrain::StationToCallAt() {
    // Six pieces must lie behind the train before it calls anywhere. CallAt sets the count to 0,
    // so the train does not call at the same station again when it asks for the way on. While a
    // wagon is being coupled, stations are passed.
    if (_railsDriven <= LongestUnpaidRide || _stopped || _creatingWagons || !VehicleManager())
        return nullptr;
    for (MTRTrainStation* station : VehicleManager()->GetTrainStations()) {
        const Direction* stop = station->TrainStops.Find(CurrentLocationIndex());
        // A stop holds for one direction of travel; a train crossing the same cell the other way
        // drives on.
        if (stop && *stop == direction && station->IsOperational())
            return station;
    }
    return nullptr;
}

void MTRTrain::CallAt(MTRTrainStation& station) {
    // The pay grows with the ride: 12 pieces at a minSpeed of 2 give 6. It must be worked out
    // before the count is cleared.
    station.SetProfitMultiplyer(Math::RoundToInt(float(_railsDriven) / minSpeed));
    _railsDriven = 0;
    // Kept so that UnbindStationEvents can find the station again. The events added here and those
    // removed there must stay the same.
    _stoppedAtStation = station;
    station.ProfitCollected.Add(this, &MTRTrain::OnStationProfit);
    for (Event<>* change : {&station.StatusChange, &station.StartUpgrading, &station.DemolishStart})
        change->Add(this, &MTRTrain::OnStationStatusChange);
    Invoke({this, &MTRTrain::StopTrain}, StopDelay);
}

void MTRTrain::UnbindStationEvents() {
    // The reference is cleared as it is read, so a second call does nothing, nor does a call on a
    // wagon that called at no station.
    MTRTrainStation* station = std::exchange(_stoppedAtStation, nullptr);
    if (!station)
        return;
    station->ProfitCollected.Remove(this, &MTRTrain::OnStationProfit);
    for (Event<>* change : {&station->StatusChange, &station->StartUpgrading, &station->DemolishStart})
        change->Remove(this, &MTRTrain::OnStationStatusChange);
}

void MTRTrain::StopTrain() {
    for (MTRTrain* wagon : *_wagonList)
        if (wagon)
            wagon->Stop();
}

void MTRTrain::ContinueTrain() {
    for (MTRTrain* wagon : *_wagonList)
        if (wagon)
            wagon->Continue();
}

void MTRTrain::Continue() {
    // A train sent on before it has come to a halt would otherwise halt with nothing left to release it.
    CancelInvoke({this, &MTRTrain::StopTrain});
    // ContinueTrain reaches every wagon, so the one that called at the station is among them and
    // lets go of its events here.
    UnbindStationEvents();
    _stopped = false;
}

} // namespace MTR
