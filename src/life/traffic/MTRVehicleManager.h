#pragma once

#include "world/vehicles/VehicleManager.h"

namespace MTR {

class MTRSantaCraft;
class MTRTrainStation;

/// Decides how many vehicles of each kind the city has, from the length of its ways, its emergency services and the
/// season. It also lists the stations for the train, and keeps the Christmas craft.
class MTRVehicleManager : public VehicleManager {
public:
    /// The same numbers as the plain ways of `Road::RoadType`.
    struct RoadType {
        enum : int { Road = 1, Walkway = 2, River = 4, Rail = 8 };
    };

    // A kind of vehicle without templates does not appear.
    std::vector<Template> carTemplates;
    std::vector<Template> pedestrianTemplates;
    std::vector<Template> boatTemplates;
    Template taxiTemplate;
    Template ambulanceTemplate;
    Template policeTemplate;
    Template firetruckTemplate;
    Template santaTemplate;
    Template trainTemplate;
    Template santaCraftTemplate;
    // Each of these buildings puts one of its vehicles on the roads.
    std::vector<Template> fireDepartmentTemplates;
    std::vector<Template> hospitalTemplates;
    std::vector<Template> policeStationTemplates;

    void SetPreferredCounts();
    void SetPreferredCountsOnNextFrame();
    static int CountTilesLikeTemplates(const std::vector<Template>& templates);
    /// It is a fire department, hospital or police station.
    bool IsTileInteresting(const GridTile& tile) const;
    static bool IsTileInteresting(const GridTile& tile, const std::vector<Template>& templates);

    void RegisterTrainStation(MTRTrainStation* station);
    void UnregisterTrainStation(const MTRTrainStation* station);
    /// In order of registration.
    const std::vector<Ref<MTRTrainStation>>& GetTrainStations();

    /// Null without a `santaTemplate`.
    VehicleRegistration* SantaRegistration() const { return santaRegistration; }
    /// Leaves one craft in the season, and none out of it.
    void InitializeSantaCraft();
    void OnChristmasSettingChanged();

    void OnCreate() override;
    void OnFirstFrame() override;
    void WillBeginBuildingRoads(int type) override;
    void DidBuildRoadAt(GridIndex index, Road& road) override;
    void WillDestroyRoadAt(GridIndex index, Road& road) override;
    void DidFinishBuildingRoads(int type) override;
    void DidBuildTileAt(GridIndex index, GridTile& tile) override;
    void WillDestroyTileAt(GridIndex index, GridTile& tile) override;

private:
    /// Null without templates.
    VehicleRegistration* Register(int way, std::vector<Template> templates);
    int AreaOf(int way) { return GetStatsForRoadType(way).Area(); }
    void ShareOutRoads();
    void ReleaseTrainStandingOn(GridIndex cell);

    Ref<VehicleRegistration> carRegistration;
    Ref<VehicleRegistration> taxiRegistration;
    Ref<VehicleRegistration> firetruckRegistration;
    Ref<VehicleRegistration> ambulanceRegistration;
    Ref<VehicleRegistration> policeRegistration;
    Ref<VehicleRegistration> pedestrianRegistration;
    Ref<VehicleRegistration> boatRegistration;
    Ref<VehicleRegistration> trainRegistration;
    Ref<VehicleRegistration> santaRegistration;
    std::vector<Ref<MTRTrainStation>> _trainStations;
    /// A way is being drawn; it is counted when it is finished.
    bool buildingRoads = false;
    Ref<MTRSantaCraft> _santaCraft;
};

} // namespace MTR
