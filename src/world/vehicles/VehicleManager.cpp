/*
 * Keeps the number of vehicles on each type of way at what its registrations ask for. Changes only
 * set a flag, and RefreshVehiclesIfNeeded later does the work once for all of them: it trims dead
 * and surplus vehicles, then fills the gaps on randomly drawn roads. Stats are made when a type is
 * first asked for, and each holds its own registrations. A vehicle that gets stuck is destroyed
 * here, and the next refresh may replace it.
 */
#include "world/vehicles/VehicleManager.h"

#include "engine/base/Random.h"
#include "engine/base/TypeName.h"
#include "world/grid/GridTile.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/roads/Road.h"
#include "world/vehicles/Vehicle.h"

#include <algorithm>

namespace KestrelEngine {
namespace {

// FindPath tries the sides in this order. Where tracks branch or form loops, the order can change
// the length it finds.
constexpr Direction TrackSearchOrder[] = {Direction::West, Direction::East, Direction::North, Direction::South};

// Two neighbours of exactly the same type are needed, so dead ends do not count, and neither does
// a crossing next door.
bool IsThroughWay(const IsometricGrid& grid, const Road& road) {
    const auto continues = [&](Direction side) {
        return Road::RoadExists(grid, road.gridIndex().Step(side), road.type);
    };
    return std::ranges::count_if(AllDirections, continues) >= 2;
}

void LogSpawnFailure(const VehicleManager::VehicleRegistration& registration, const std::string& reason) {
    Log::Error("Failed to instantiate a vehicle for " + FullTypeName(typeid(registration)) + " because " + reason);
}

} // namespace

VehicleManager::VehicleRegistration::VehicleRegistration(RoadStats& stats, std::vector<Template> templates)
    : _stats(stats), _templates(std::move(templates)) {}

void VehicleManager::VehicleRegistration::SetPreferredCount(int count) {
    if (count == _preferredCount)
        return;
    // A negative count is stored as 0. No vehicle is created or destroyed until the next refresh.
    _preferredCount = std::max(0, count);
    _stats.Owner().SetNeedsRefresh();
}

// Each registration has its own allocation, so the returned reference stays good while others are
// added, until it is unregistered.
VehicleManager::VehicleRegistration& VehicleManager::RoadStats::RegisterVehicle(std::vector<Template> templates) {
    return *_registrations.emplace_back(CreateRegistrationForTemplates(std::move(templates)));
}

void VehicleManager::RoadStats::UnregisterVehicle(const VehicleRegistration& registration) {
    // Compared by address, so another registration with the same templates stays.
    std::erase_if(_registrations, [&](const auto& candidate) { return candidate.get() == &registration; });
}

std::unique_ptr<VehicleManager::VehicleRegistration>
VehicleManager::RoadStats::CreateRegistrationForTemplates(std::vector<Template> templates) {
    return std::make_unique<VehicleRegistration>(*this, std::move(templates));
}

void VehicleManager::OnFirstFrame() {
    island = IsometricIsland::Current(*this);
    if (!island)
        Log::Warning("No island set at VehicleManager");
}

// Null until the first frame has found the island.
IsometricGrid* VehicleManager::Grid() const {
    return island ? island->grid() : nullptr;
}

VehicleManager::RoadStats& VehicleManager::GetStatsForRoadType(int type) {
    // A type seen for the first time gets an empty entry here, which is filled at once, so callers
    // always receive real stats.
    std::unique_ptr<RoadStats>& stats = statsDictionary[type];
    if (!stats)
        stats = CreateStatsForRoadType(type);
    return *stats;
}

std::unique_ptr<VehicleManager::RoadStats> VehicleManager::CreateStatsForRoadType(int type) {
    return std::make_unique<RoadStats>(*this, type);
}

void VehicleManager::DidBuildRoadAt(GridIndex /*index*/, Road& road) {
    // Counted under the exact type: a RoadOverWater adds to the area of type 5, not to that of
    // road or water.
    RoadStats& stats = GetStatsForRoadType(road.type);
    stats.SetArea(stats.Area() + 1);
}

void VehicleManager::WillDestroyRoadAt(GridIndex /*index*/, Road& road) {
    RoadStats& stats = GetStatsForRoadType(road.type);
    stats.SetArea(stats.Area() - 1);
}

// The builder calls this when a drawing is cancelled as well as when it is finished. One refresh
// covers all types, so the type is not needed.
void VehicleManager::DidFinishBuildingRoads(int /*type*/) {
    SetNeedsRefresh();
}

void VehicleManager::VehicleStuck(Vehicle& vehicle) {
    if (!vehicle.IsStuck())
        return;
    // Taken out of its registration before it is destroyed, so that the refresh requested below
    // sees the gap.
    for (const auto& registration : GetStatsForRoadType(vehicle.RoadType()).Registrations())
        std::erase(registration->_instances, &vehicle);
    vehicle.Object().Destroy();
    SetNeedsRefresh();
}

void VehicleManager::RefreshVehiclesIfNeeded() {
    // The flag is cleared before the work starts, so a request made during the refresh is kept for
    // the next call.
    if (std::exchange(needsRefresh, false))
        RefreshVehicles();
}

void VehicleManager::RefreshVehicles() {
    if (!Grid())
        return;
    // All types are trimmed before any is filled.
    for (const auto& [type, stats] : statsDictionary)
        for (const auto& registration : stats->Registrations())
            Trim(*registration);
    for (const auto& [type, stats] : statsDictionary)
        Fill(*stats);
}

void VehicleManager::Trim(VehicleRegistration& registration) {
    std::vector<Ref<Vehicle>>& instances = registration._instances;
    // Dead references go first: they would count as vehicles, and the loop below would follow
    // them.
    std::erase_if(instances, [](const Ref<Vehicle>& vehicle) { return !vehicle; });
    // The surplus is taken from the end, so the vehicles added last go first.
    for (; registration.Missing() < 0; instances.pop_back())
        instances.back()->Object().Destroy();
}

void VehicleManager::Fill(RoadStats& stats) {
    // Checked first because finding the roads walks over the whole grid.
    if (std::ranges::none_of(stats.Registrations(), [](const auto& kind) { return kind->Missing() > 0; }))
        return;
    std::vector<Road*> roads = FindRoadsOfType(stats.Type());
    // Stays complete while the list of roads shrinks below, because a track may lead over pieces
    // that were themselves ruled out as a start.
    IndexSet indices;
    for (const Road* road : roads)
        indices.insert(road->gridIndex());

    for (const auto& registration : stats.Registrations()) {
        while (registration->Missing() > 0) {
            const Road* road = FindRandomAvailableRoad(roads, indices);
            // All registrations of this type share the list, so when it has run out there is
            // nothing left for the later ones either.
            if (!road)
                return;
            // This registration has no usable template, but the next one may.
            if (!SpawnOn(*road, *registration))
                break;
        }
    }
}

// False means that another try is pointless. When only the drawn template is wrong and another one
// is a vehicle, it returns true without spawning, and Fill draws again.
bool VehicleManager::SpawnOn(const Road& road, VehicleRegistration& registration) {
    const std::vector<Template>& templates = registration.Templates();
    if (templates.empty()) {
        LogSpawnFailure(registration, "it has no templates.");
        return false;
    }
    const auto isVehicle = [](const Template& source) { return source.GetComponent<Vehicle>() != nullptr; };
    const Template& source = templates[Random::Range(0, int(templates.size()))];
    if (!isVehicle(source)) {
        LogSpawnFailure(registration, "template " + source.Name() + " is not a Vehicle.");
        return std::ranges::any_of(templates, isVehicle);
    }

    Vehicle& vehicle = *source.Instantiate(&Grid()->Object()).GetComponent<Vehicle>();
    // Entered before SpawnAt, so the registration already holds the vehicle while it sets off.
    registration._instances.emplace_back(vehicle);
    const auto [anchor, size] = road.Object().GetComponent<GridTile>()->footprint();
    // A footprint reaches from its anchor towards lower indices: with anchor (10, 5) and size (3,
    // 1), the vehicle starts on u 10, 9 or 8 and v 5.
    vehicle.SpawnAt({anchor.u - Random::Range(0, size.u), anchor.v - Random::Range(0, size.v)},
                    registration.Stats().Type());
    return true;
}

std::vector<Road*> VehicleManager::FindRoadsOfType(int type) const {
    std::vector<Road*> roads;
    if (IsometricGrid* grid = Grid())
        for (const GridElement& element : grid->Elements())
            if (Road* road = Road::GetRoadOfTypeAt(*grid, element.Index(), type, false))
                roads.push_back(road);
    return roads;
}

// Unsuitable roads are removed from the caller's list, so each is tested at most once per fill and
// the loop must end. The road it returns stays in the list and can be drawn again.
Road* VehicleManager::FindRandomAvailableRoad(std::vector<Road*>& roads, const IndexSet& roadIndices) const {
    const IsometricGrid* grid = Grid();
    while (grid && !roads.empty()) {
        const auto drawn = roads.begin() + Random::Range(0, int(roads.size()));
        Road& road = **drawn;
        if (IsThroughWay(*grid, road) &&
            (!road.IsRail() || RailHasPath(road.gridIndex(), &roadIndices, MinimumTrackLength)))
            return &road;
        roads.erase(drawn);
    }
    return nullptr;
}

bool VehicleManager::RailHasPath(GridIndex startIndex, const IndexSet* indices, int minLength) {
    if (!indices) {
        Log::Error("No road indices passed.");
        return false;
    }
    // The start leads back to itself, which marks it as visited.
    std::unordered_map<GridIndex, GridIndex> back{{startIndex, startIndex}};
    return FindPath(startIndex, *indices, back) >= minLength;
}

// A depth-first search whose stack is the path from the start to the current cell; the result is
// its greatest length in cells, start included. From the middle of a straight track of 5 cells it
// is 3, since each arm is measured from the start.
int VehicleManager::FindPath(GridIndex index, const IndexSet& indices, std::unordered_map<GridIndex, GridIndex>& back) {
    // An explicit stack, since a track can be thousands of cells long.
    std::vector<GridIndex> branch{index};
    std::size_t longest = 1;
    while (!branch.empty()) {
        // A copy, because adding to the stack below may move its elements.
        const GridIndex cell = branch.back();
        const auto isNew = [&](Direction side) {
            // A visited cell is never entered again, so the search also ends on a circular track.
            return indices.contains(cell.Step(side)) && !back.contains(cell.Step(side));
        };
        if (const Direction* side = std::ranges::find_if(TrackSearchOrder, isNew); side != std::end(TrackSearchOrder)) {
            back.emplace(branch.emplace_back(cell.Step(*side)), cell);
            longest = std::max(longest, branch.size());
        } else {
            // Nothing new around this cell, so it steps back and tries the remaining sides of the
            // one before.
            branch.pop_back();
        }
    }
    return int(longest);
}

} // namespace KestrelEngine
