/*
 * Turns the state of the city into a wanted number of vehicles for each kind. OnCreate registers
 * the kinds, and the builder's reports about roads and tiles then ask for a recount, which
 * SetPreferredCounts carries out shortly after from the areas, the building counts and the season.
 * A change of the Christmas setting recounts at once and also adds or removes the craft. Trains
 * use the station list kept here, both for their stops and for their length.
 */
#include "life/traffic/MTRVehicleManager.h"

#include "city/state/MTRGameStats.h"
#include "life/settings/MTRSettings.h"
#include "life/traffic/MTRSantaCraft.h"
#include "life/trains/MTRTrain.h"
#include "life/trains/MTRTrainStation.h"
#include "world/grid/IsometricIsland.h"
#include "world/roads/Road.h"

#include <algorithm>

namespace MTR {
namespace {

constexpr int RoadPiecesPerCar = 7;
constexpr int WalkwayPiecesPerPedestrian = 8;
constexpr int RiverPiecesPerBoat = 8;
constexpr int MostRailPiecesWithoutTrain = 10;
constexpr int CarsPerTaxi = 8;
constexpr double RecountDelay = 0.001;

// Takes null, so that kinds without templates can be counted like the others.
void Prefer(VehicleManager::VehicleRegistration* kind, int count) {
    if (kind)
        kind->SetPreferredCount(count);
}

} // namespace

void MTRVehicleManager::OnCreate() {
    VehicleManager::OnCreate();
    carRegistration = Register(RoadType::Road, carTemplates);
    taxiRegistration = Register(RoadType::Road, {taxiTemplate});
    firetruckRegistration = Register(RoadType::Road, {firetruckTemplate});
    ambulanceRegistration = Register(RoadType::Road, {ambulanceTemplate});
    policeRegistration = Register(RoadType::Road, {policeTemplate});
    santaRegistration = Register(RoadType::Road, {santaTemplate});
    pedestrianRegistration = Register(RoadType::Walkway, pedestrianTemplates);
    boatRegistration = Register(RoadType::River, boatTemplates);
    trainRegistration = Register(RoadType::Rail, {trainTemplate});
    MTRSettings::Instance().ChristmasSettingChanged.Add(this, &MTRVehicleManager::OnChristmasSettingChanged);
}

VehicleManager::VehicleRegistration* MTRVehicleManager::Register(int way, std::vector<Template> templates) {
    // Template slots left blank are dropped from this copy of the list. If none remain, the kind
    // is not registered and its pointer stays null.
    std::erase(templates, Template());
    return templates.empty() ? nullptr : &GetStatsForRoadType(way).RegisterVehicle(std::move(templates));
}

void MTRVehicleManager::OnFirstFrame() {
    VehicleManager::OnFirstFrame();
    InitializeSantaCraft();
    SetPreferredCountsOnNextFrame();
}

// What the builder reports

void MTRVehicleManager::WillBeginBuildingRoads(int type) {
    VehicleManager::WillBeginBuildingRoads(type);
    // While this is set, the reports for single pieces ask for no recount; DidFinishBuildingRoads
    // asks for one for the whole stretch.
    buildingRoads = true;
}

void MTRVehicleManager::DidFinishBuildingRoads(int type) {
    VehicleManager::DidFinishBuildingRoads(type);
    buildingRoads = false;
    SetPreferredCountsOnNextFrame();
}

void MTRVehicleManager::DidBuildRoadAt(GridIndex index, Road& road) {
    VehicleManager::DidBuildRoadAt(index, road);
    if (!buildingRoads)
        SetPreferredCountsOnNextFrame();
}

void MTRVehicleManager::WillDestroyRoadAt(GridIndex index, Road& road) {
    VehicleManager::WillDestroyRoadAt(index, road);
    if (!buildingRoads)
        SetPreferredCountsOnNextFrame();
    // Done even while roads are being built: a train halted with any wagon on this piece is sent
    // on as a whole before the piece goes.
    ReleaseTrainStandingOn(road.gridIndex());
}

void MTRVehicleManager::ReleaseTrainStandingOn(GridIndex cell) {
    if (!trainRegistration)
        return;
    const auto isOnCell = [cell](const MTRTrain* wagon) { return wagon && wagon->CurrentLocationIndex() == cell; };
    for (Vehicle* vehicle : trainRegistration->Instances())
        if (auto* train = dynamic_cast<MTRTrain*>(vehicle); train && std::ranges::any_of(*train->WagonList(), isOnCell))
            train->ContinueTrain();
}

void MTRVehicleManager::DidBuildTileAt(GridIndex index, GridTile& tile) {
    VehicleManager::DidBuildTileAt(index, tile);
    if (IsTileInteresting(tile))
        SetPreferredCountsOnNextFrame();
}

void MTRVehicleManager::WillDestroyTileAt(GridIndex index, GridTile& tile) {
    VehicleManager::WillDestroyTileAt(index, tile);
    if (IsTileInteresting(tile))
        SetPreferredCountsOnNextFrame();
}

bool MTRVehicleManager::IsTileInteresting(const GridTile& tile) const {
    return IsTileInteresting(tile, fireDepartmentTemplates) || IsTileInteresting(tile, hospitalTemplates) ||
           IsTileInteresting(tile, policeStationTemplates);
}

bool MTRVehicleManager::IsTileInteresting(const GridTile& tile, const std::vector<Template>& templates) {
    // Buildings are matched by object name, so a tile must carry exactly the name of its template
    // to count.
    return std::ranges::find(templates, tile.Object().name, &Template::Name) != templates.end();
}

// The numbers

void MTRVehicleManager::SetPreferredCountsOnNextFrame() {
    // The destroy reports come while the piece or tile is still there, so a count made at once
    // could still include it.
    Invoke({this, &MTRVehicleManager::SetPreferredCounts}, RecountDelay);
}

void MTRVehicleManager::SetPreferredCounts() {
    ShareOutRoads();
    // Whole-number division rounds down: 7 walkway pieces give no pedestrian, 8 give one. For the
    // train, 10 rail pieces give none and 11 give one.
    Prefer(pedestrianRegistration, AreaOf(RoadType::Walkway) / WalkwayPiecesPerPedestrian);
    Prefer(boatRegistration, AreaOf(RoadType::River) / RiverPiecesPerBoat);
    Prefer(trainRegistration, AreaOf(RoadType::Rail) > MostRailPiecesWithoutTrain ? 1 : 0);
}

// Shares the road's places out in order of priority. With 140 road pieces there are 20 places; one
// building of each emergency service takes 3, taxis get 17 / 8 = 2, and cars the other 15. At
// Christmas the places are halved to 10, 5 Santa cars come on top, and after the 3 emergency
// vehicles there is 1 taxi and 6 cars.
void MTRVehicleManager::ShareOutRoads() {
    const bool christmas = MTRSettings::Instance().IsChristmas();
    int places = AreaOf(RoadType::Road) / RoadPiecesPerCar;
    if (christmas)
        places /= 2;
    // Santa cars come on top of the others.
    Prefer(santaRegistration, christmas ? places / 2 : 0);

    // Each call lowers the places left for the later ones, so the order of the calls decides who
    // goes short: with 2 places, a firetruck and an ambulance leave nothing for police, taxis or
    // cars.
    const auto allot = [&places](VehicleRegistration* kind, int wanted) {
        const int count = std::min(places, wanted);
        places -= count;
        Prefer(kind, count);
    };
    allot(firetruckRegistration, CountTilesLikeTemplates(fireDepartmentTemplates));
    allot(ambulanceRegistration, CountTilesLikeTemplates(hospitalTemplates));
    allot(policeRegistration, CountTilesLikeTemplates(policeStationTemplates));
    allot(taxiRegistration, std::max(1, places / CarsPerTaxi));
    allot(carRegistration, places);
}

int MTRVehicleManager::CountTilesLikeTemplates(const std::vector<Template>& templates) {
    int count = 0;
    for (const Template& source : templates)
        count += MTRGameStats::Instance()->NumberOf(source.Name());
    return count;
}

// Stations

void MTRVehicleManager::RegisterTrainStation(MTRTrainStation* station) {
    // Null and stations already listed are ignored, so registering twice does no harm.
    if (station && std::ranges::find(_trainStations, station, &Ref<MTRTrainStation>::Get) == _trainStations.end())
        _trainStations.emplace_back(station);
}

void MTRVehicleManager::UnregisterTrainStation(const MTRTrainStation* station) {
    std::erase(_trainStations, station);
}

const std::vector<Ref<MTRTrainStation>>& MTRVehicleManager::GetTrainStations() {
    // Callers use each entry without a null check, so empty references are cleared out first. The
    // result is the list itself, and must not be held while stations are registered or removed.
    std::erase(_trainStations, nullptr);
    return _trainStations;
}

// Christmas

void MTRVehicleManager::OnChristmasSettingChanged() {
    // Without an island there is nothing to count yet; OnFirstFrame does this work later.
    if (!island)
        return;
    SetPreferredCounts();
    InitializeSantaCraft();
}

// May be called repeatedly: when the craft already matches the season, neither branch runs.
void MTRVehicleManager::InitializeSantaCraft() {
    const bool wanted = santaCraftTemplate && MTRSettings::Instance().IsChristmas();
    if (wanted && !_santaCraft) {
        _santaCraft = santaCraftTemplate.Instantiate().GetComponent<MTRSantaCraft>();
        _santaCraft->Spawn(*island);
    } else if (!wanted && _santaCraft) {
        _santaCraft->Object().SetActive(false);
        _santaCraft->Object().Destroy();
        // Cleared so that turning Christmas on again makes a new craft.
        _santaCraft = nullptr;
    }
}

} // namespace MTR
