#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"
#include "world/grid/GridIndex.h"

#include <unordered_map>
#include <unordered_set>

namespace KestrelEngine {

class GridTile;
class IsometricGrid;
class IsometricIsland;
class Road;
class Vehicle;

/// Counts the pieces of each way and keeps the wanted number of vehicles on it. A subclass registers the kinds of
/// vehicle and sets their preferred counts; they are spawned and removed at the end of a frame.
///
///     cars = GetStatsForRoadType(Road::RoadType::Road).RegisterVehicle(carTemplates);
///     cars->SetPreferredCount(12);
class VehicleManager : public Component {
public:
    /// A train needs a stretch of this many cells.
    static constexpr int MinimumTrackLength = 14;

    class RoadStats;

    /// One kind of vehicle on one way. Keep it in a `Ref`.
    class VehicleRegistration : public Trackable {
    public:
        VehicleRegistration(RoadStats& stats, std::vector<Template> templates);

        RoadStats& Stats() const { return _stats; }
        const std::vector<Template>& Templates() const { return _templates; }
        /// Oldest first.
        const std::vector<Ref<Vehicle>>& Instances() const { return _instances; }
        int PreferredCount() const { return _preferredCount; }
        /// Never below 0.
        void SetPreferredCount(int count);

    private:
        friend class VehicleManager;

        /// Negative when there are too many.
        int Missing() const { return _preferredCount - int(_instances.size()); }

        RoadStats& _stats;
        std::vector<Template> _templates;
        std::vector<Ref<Vehicle>> _instances;
        int _preferredCount = 0;
    };

    /// What the manager knows about one `Road::RoadType`.
    class RoadStats : public Trackable {
    public:
        RoadStats(VehicleManager& owner, int type) : _owner(owner), _type(type) {}

        VehicleManager& Owner() const { return _owner; }
        int Type() const { return _type; }
        /// The number of pieces of exactly this type.
        int Area() const { return _area; }
        void SetArea(int area) { _area = area; }

        const std::vector<std::unique_ptr<VehicleRegistration>>& Registrations() const { return _registrations; }
        VehicleRegistration& RegisterVehicle(std::vector<Template> templates);
        void UnregisterVehicle(const VehicleRegistration& registration);

    protected:
        virtual std::unique_ptr<VehicleRegistration> CreateRegistrationForTemplates(std::vector<Template> templates);

    private:
        VehicleManager& _owner;
        int _type;
        int _area = 0;
        std::vector<std::unique_ptr<VehicleRegistration>> _registrations;
    };

    using IndexSet = std::unordered_set<GridIndex>;

    void OnFirstFrame() override;
    void OnLateFrame() override { RefreshVehiclesIfNeeded(); }

    /// Made at first use.
    RoadStats& GetStatsForRoadType(int type);

    // The builder's notifications.
    virtual void WillBeginBuildingRoads(int /*type*/) {}
    virtual void DidBuildRoadAt(GridIndex index, Road& road);
    virtual void WillDestroyRoadAt(GridIndex index, Road& road);
    virtual void DidFinishBuildingRoads(int type);
    virtual void DidBuildTileAt(GridIndex /*index*/, GridTile& /*tile*/) {}
    virtual void WillDestroyTileAt(GridIndex /*index*/, GridTile& /*tile*/) {}

    /// Destroys a stuck vehicle; another takes its place at the next refresh.
    virtual void VehicleStuck(Vehicle& vehicle);

    void SetNeedsRefresh() { needsRefresh = true; }
    void RefreshVehiclesIfNeeded();
    /// Removes surplus vehicles, the newest first, and spawns missing ones.
    void RefreshVehicles();

    /// One entry for each cell with a piece of exactly that type.
    std::vector<Road*> FindRoadsOfType(int type) const;
    /// A piece that is no dead end and, for rails, lies on a long enough track. Pieces found unfit leave `roads`.
    Road* FindRandomAvailableRoad(std::vector<Road*>& roads, const IndexSet& roadIndices) const;
    static bool RailHasPath(GridIndex startIndex, const IndexSet* indices, int minLength);
    /// The cells on the longest branch of a depth-first walk. `back` gets the cell that each was reached from.
    static int FindPath(GridIndex index, const IndexSet& indices, std::unordered_map<GridIndex, GridIndex>& back);

protected:
    virtual std::unique_ptr<RoadStats> CreateStatsForRoadType(int type);

    /// From the first frame on.
    Ref<IsometricIsland> island;

private:
    IsometricGrid* Grid() const;
    static void Trim(VehicleRegistration& registration);
    void Fill(RoadStats& stats);
    /// False when the registration cannot give a vehicle.
    bool SpawnOn(const Road& road, VehicleRegistration& registration);

    OrderedMap<int, std::unique_ptr<RoadStats>> statsDictionary;
    bool needsRefresh = false;
};

} // namespace KestrelEngine
