/*
 * Makes a shop's profit depend on a calling train. `SetProfitMultiplyer` opens a call, and while
 * the multiplier is above 0 the profit and its texts show. Collection, a status change, an upgrade
 * or demolition ends the call through `EndCall`, whose event sends the train on. `CheckForRoad`
 * keeps `TrainStops` and the balloon in step with the rails beside the platform.
 */
#include "life/trains/MTRTrainStation.h"

#include "city/buildings/InfoLines.h"
#include "core/scheduling/Timing.h"
#include "engine/base/Math.h"
#include "life/traffic/MTRVehicleManager.h"
#include "life/trains/MTRTrain.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/roads/Road.h"

#include <algorithm>

namespace MTR {
namespace {

constexpr double SecondsBetweenLooksForTrain = 2;

bool IsPlainRail(const GridTile* tile) {
    return tile->road() && tile->road()->IsRail();
}

float ProfitFactorAt(int level) {
    return float(MTRCommercialBuilding::TriangularFactor(level)) / 10 + 1;
}

} // namespace

bool MTRTrainStation::IsOperational() const {
    return Employees() >= 1 && PowerShortagePercentage() == 0 && !IsUpgrading() &&
           Tile()->status() == GridTile::Status::Created;
}

void MTRTrainStation::SetProfitMultiplyer(int value) {
    _profitMultiplyer = value;
    // Drops the wait that `WaitForProfit` has pending, so the new profit need not sit out the rest
    // of its two seconds.
    Unschedule(profitRoutine);
}

Routine MTRTrainStation::WaitForProfit() {
    co_yield Timing::time() + SecondsBetweenLooksForTrain;
}

// A base profit of 200 and 90 seconds driven give 200 * 90 / 60 = 300. Dividing the two integers
// first would make the factor 1.
Currencies MTRTrainStation::Profit() const {
    return MTRCommercialBuilding::Profit() * _profitMultiplyer / MTRTrain::RailsPerMinuteBase;
}

bool MTRTrainStation::IsProfitMaxed(const Currencies&) const {
    return Employees() == MaxEmployees();
}

void MTRTrainStation::CollectProfit(const Currencies& profit, bool maxed) {
    // The base class goes first, since `EndCall` sets the multiplier, and with it `Profit`, to 0.
    MTRCommercialBuilding::CollectProfit(profit, maxed);
    EndCall(ProfitCollected);
}

void MTRTrainStation::EndCall(const Event<>& reason) {
    _profitMultiplyer = 0;
    reason();
}

bool MTRTrainStation::CheckForRoad() {
    // Missing rails only raise the balloon; the result is that of the base class.
    const bool touchesWay = MTRCommercialBuilding::CheckForRoad();
    FindStops();
    GridTileIcon& icons = GridTileIcon::Instance(*this);
    if (TrainStops.IsEmpty())
        icons.SetIcon(MissingRailsBalloonKey, MissingRailsBalloon, GridTileIcon::NormalPriority);
    else
        icons.RemoveIcon(MissingRailsBalloonKey);
    return touchesWay;
}

void MTRTrainStation::FindStops() {
    // Cleared first, so each early return below leaves no stops, which `CheckForRoad` takes as
    // missing rails.
    TrainStops.Clear();
    const GridTile& station = *Tile();
    if (!station.element())
        return;

    const Direction platformSide = station.mirrored() ? Direction::South : Direction::East;
    const std::vector<GridTile*> track = station.grid()->GetNeighbourTilesInDirection(station, platformSide);
    if (int(track.size()) != station.size().u || !std::ranges::all_of(track, IsPlainRail))
        return;

    // The pieces lie in a row, so one coordinate changes and the sum orders them: (5,2), (5,3) and
    // (5,4) give 7, 8 and 9. Here (5,4) is `nearEnd`, the stop for trains heading towards higher
    // sums.
    const auto alongTrack = [](const GridTile* piece) { return piece->index().u + piece->index().v; };
    const auto [farEnd, nearEnd] = std::ranges::minmax(track, {}, alongTrack);
    const Direction towardsNearEnd = station.mirrored() ? Direction::East : Direction::South;
    TrainStops.Set(nearEnd->index(), towardsNearEnd);
    TrainStops.Set(farEnd->index(), Vehicle::GetOppositeDirection(towardsNearEnd));
}

std::string MTRTrainStation::GetTimeUntilProfitString(const std::string& timeLeftString) const {
    return MTRCommercialBuilding::GetTimeUntilProfitString(
        _profitMultiplyer > 0 ? timeLeftString : Localization::Get("trainstation_wait_for_train"));
}

std::string MTRTrainStation::GetCurrentProfitString() const {
    return _profitMultiplyer > 0 ? MTRCommercialBuilding::GetCurrentProfitString() : "";
}

std::string MTRTrainStation::GetUpgradeOptionCommercialString() const {
    // The gain is relative to the present level: triangular factors of 10 and 20 become 2 and 3,
    // which shows as 50%.
    const float gain = ProfitFactorAt(currentLevel + 1) / ProfitFactorAt(currentLevel) - 1;
    return Localized("building_upgrade_option_commercial", UpgradeJobs(currentLevel + 1),
                     Format("{0}%", Math::RoundToInt(gain * 100)));
}

void MTRTrainStation::OnDeserialized() {
    MTRCommercialBuilding::OnDeserialized();
    if (IsConstructed())
        Register();
}

void MTRTrainStation::OnGridTileStatusChanged(GridTile::Status oldStatus) {
    MTRCommercialBuilding::OnGridTileStatusChanged(oldStatus);
    EndCall(StatusChange);
}

void MTRTrainStation::OnConstructionCompleted() {
    MTRCommercialBuilding::OnConstructionCompleted();
    Register();
}

void MTRTrainStation::OnDemolishStarted() {
    MTRCommercialBuilding::OnDemolishStarted();
    EndCall(DemolishStart);
    Unregister();
}

void MTRTrainStation::OnUpgradeStarted() {
    MTRCommercialBuilding::OnUpgradeStarted();
    EndCall(StartUpgrading);
}

void MTRTrainStation::OnRemoved() {
    MTRCommercialBuilding::OnRemoved();
    Unregister();
}

void MTRTrainStation::Register() {
    // Null when the island's manager is of another type; the station then stays unregistered and
    // `Unregister` does nothing.
    registeredWith = dynamic_cast<MTRVehicleManager*>(IsometricIsland::Current(*this)->vehicleManager());
    if (registeredWith)
        registeredWith->RegisterTrainStation(this);
}

void MTRTrainStation::Unregister() {
    if (registeredWith)
        registeredWith->UnregisterTrainStation(this);
}

} // namespace MTR
