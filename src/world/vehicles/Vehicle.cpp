/*
 * Moves a vehicle from cell to cell and places its picture. Each frame, UpdatePosition spends the
 * elapsed time driving towards the target and chooses a new target on arrival; UpdateTransform
 * then turns the location into a position, with lane and bridge height added. Spawn or SpawnAt has
 * to come first, since without a grid a frame does nothing. A vehicle that finds no way on, or
 * whose road is gone, is marked as stuck and handed to the manager.
 */
#include "world/vehicles/Vehicle.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "world/grid/GridTile.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/roads/Bridge.h"
#include "world/roads/Road.h"
#include "world/vehicles/VehicleAnimator.h"
#include "world/vehicles/VehicleManager.h"

namespace KestrelEngine {
namespace {

// Water is left out, so open water never hides a boat, while a RoadOverWater matches through its
// road bit.
constexpr int WaysOnLand = Road::RoadType::Road | Road::RoadType::Path | Road::RoadType::Rail;
/// Far less than the depth between two cells.
constexpr float JustInFront = -0.0001f;

} // namespace

bool Vehicle::DirectionsAreOpposite(Direction a, Direction b) {
    // Directions are numbered 0 to 3 around the compass, so north (0) and south (2), or east (1)
    // and west (3), differ by 2.
    return std::abs(int(a) - int(b)) == 2;
}

Direction Vehicle::GetOppositeDirection(Direction direction) {
    // West is 3, and (3 + 2) % 4 gives 1, which is east.
    return Direction((int(direction) + 2) % 4);
}

GridPoint Vehicle::GetNewLocation(float speed, float deltaTime, GridPoint currentLocation, Direction currentDirection) {
    const GridPoint heading(GridIndex().Step(currentDirection));
    const float distance = speed * deltaTime;
    return {currentLocation.u + heading.u * distance, currentLocation.v + heading.v * distance};
}

void Vehicle::OnCreate() {
    cachedRenderer = Object().GetComponent<SpriteRenderer>();
    animator = Object().GetComponent<VehicleAnimator>();
    cachedName = Object().name;
    isBoat = Strings::Contains(cachedName, "Boat");
    // Kept from before the first flip, so ShowSprite can set the scale from it each time and flips
    // never add up.
    originalScale = Object().LocalScale();
}

void Vehicle::OnFrame() {
    if (!grid)
        return;
    UpdatePosition(Time::Delta());
    UpdateTransform();
}

GridIndex Vehicle::CurrentLocationIndex() const {
    return {Math::FloorToInt(location.u), Math::FloorToInt(location.v)};
}

// On failure the grid stays null, which is what SpawnAt checks.
void Vehicle::Spawn(int onRoadType) {
    const IsometricIsland* island = IsometricIsland::Current(*this);
    grid = island ? island->grid() : nullptr;
    if (!grid)
        return Log::Error("Vehicle " + ToString() + " couldn't find a grid in SpawnAt().");
    roadType = onRoadType;
    // Roads known from an earlier grid must not be used on this one.
    knownRoads.fill({});
    knownTileChanges = grid->TileChanges();
    Object().SetParent(&grid->Object());
    speed = Random::Range(minSpeed, maxSpeed);
}

void Vehicle::SpawnAt(GridIndex index, int onRoadType) {
    Spawn(onRoadType);
    if (!grid)
        return Object().Destroy();
    location = GridPoint(index, true);
    UpdateTransform();
    // It has no heading to keep yet, so turning back is allowed. A vehicle without a way out is
    // only marked here; UpdatePosition reports it later, when the manager is no longer in the
    // middle of spawning it.
    Stuck = !FindDirection(false);
}

void Vehicle::UpdatePosition(float dt) {
    // The road is looked up even after a successful drive, because it may have been removed or
    // replaced under the vehicle.
    if (!Stuck && (!Drive(dt) || !RoadOfTypeAt(CurrentLocationIndex(), roadType, canMoveOnBriges)))
        Stuck = true;
    if (VehicleManager* manager = Stuck ? IsometricIsland::Current(*this)->vehicleManager() : nullptr)
        manager->VehicleStuck(*this);
    if (isBoat)
        HideUnderBridges();
}

bool Vehicle::Drive(float dt) {
    while (dt > 0) {
        const float distance = location.DistanceTo(targetLocation);
        if (dt * speed < distance) {
            location = GetNewLocation(speed, dt, location, direction);
            break;
        }
        // Set exactly, so that rounding errors do not build up and FindDirection starts from the
        // middle of the cell.
        location = targetLocation;
        if (!FindDirection(true))
            return false;
        // This is the distance to the old target, measured before FindDirection chose the next
        // one.
        dt -= distance / speed;
    }
    return true;
}

void Vehicle::HideUnderBridges() {
    const auto isCovered = [this](Vector2 offset) {
        const GridIndex cell = grid->ConvertIslandCoordinateToGridIndex(Object().Position().XY() + offset);
        return RoadOfTypeAt(cell, WaysOnLand, true) != nullptr;
    };
    // One covered end is enough to hide the whole boat.
    if (cachedRenderer)
        cachedRenderer->SetEnabled(!isCovered(frontPosition[int(direction)]) &&
                                   !isCovered(backPosition[int(direction)]));
}

// Entries are kept by cell alone, and a cell without a road is remembered too. The result points
// into the array, so it must be used before the next lookup, which may overwrite it.
const Vehicle::KnownRoad* Vehicle::RoadOfTypeAt(GridIndex cell, int type, bool includeBridges) {
    // Any change of tiles may have destroyed a road, so all the plain pointers are dropped before
    // one is followed.
    if (grid->TileChanges() != knownTileChanges) {
        knownTileChanges = grid->TileChanges();
        knownRoads.fill({});
    }
    auto* known = std::ranges::find(knownRoads, cell, &KnownRoad::cell);
    if (known == knownRoads.end()) {
        // The slots are refilled in turn, so the entry replaced is the one stored longest ago.
        known = knownRoads.begin() + std::ptrdiff_t(nextKnownRoad);
        nextKnownRoad = (nextKnownRoad + 1) % knownRoads.size();
        const GridTile* tile = grid->TileAt(cell);
        const Road* road = tile ? tile->road() : nullptr;
        *known = {cell, road, road ? road->type : 0, road && road->bridge()};
    }
    return known->road && Road::RoadsMatch(known->type, type, includeBridges) ? known : nullptr;
}

bool Vehicle::FindDirection(bool dontTurnBack) {
    const std::vector<Direction> open = FindPossibleDirections(dontTurnBack);
    if (open.empty())
        return false;
    const Direction chosen = open[Random::Range(0, int(open.size()))];
    targetLocation = GridPoint(grid->GetNeighbourGridIndexInDirection(chosen, CurrentLocationIndex()), true);
    SetDirection(chosen);
    return true;
}

std::vector<Direction> Vehicle::FindPossibleDirections(bool dontTurnBack) {
    const GridIndex cell = CurrentLocationIndex();
    const Road* road = Road::GetRoadOfTypeAt(*grid, cell, roadType, canMoveOnBriges);
    std::vector<Direction> open;
    for (Direction heading : AllDirections)
        if (road && road->IsDirectionAccessable(cell, heading, roadType, canMoveOnBriges))
            open.push_back(heading);
    // On a straight road heading east, east and west are open and west is dropped. A single open
    // side is kept even if it leads back.
    if (dontTurnBack && open.size() > 1)
        std::erase(open, GetOppositeDirection(direction));
    return open;
}

void Vehicle::SetDirection(Direction heading) {
    direction = heading;
    if (animator)
        animator->SetDirection(heading);
    else if (cachedRenderer)
        ShowSprite();
    UpdateTransform();
}

void Vehicle::ShowSprite() {
    const Sprite& own = sprites[int(direction)];
    // The mirror image is at 3 minus the direction: north (0) pairs with west (3), and east (1)
    // with south (2).
    const Sprite& mirrorImage = sprites[int(Direction::West) - int(direction)];
    const bool flipped = !own && mirrorImage;
    cachedRenderer->SetSprite(flipped ? mirrorImage : own);
    Object().SetLocalScale({flipped ? -originalScale.x : originalScale.x, originalScale.y});
}

void Vehicle::UpdateTransform() {
    if (!grid)
        return;
    // The lane shifts only the picture. The location stays on the middle line, so cells and
    // distances are not affected.
    const Vector2 lane = offsets[int(direction)];
    const GridPoint point(location.u + lane.x, location.v + lane.y);
    Vector3 position(grid->GetPositionForGridPoint(point), grid->GetZForGridPoint(point));
    ClimbBridge(position);
    Object().SetLocalPosition(position);
}

void Vehicle::ClimbBridge(Vector3& position) {
    // At the foot of the near steps it is still on the next cell, but already overlaps the front.
    const bool runsEastWest = direction == Direction::East || direction == Direction::West;
    const Direction away = runsEastWest ? Direction::West : Direction::North;
    for (const GridIndex cell : {CurrentLocationIndex(), CurrentLocationIndex().Step(away)}) {
        const KnownRoad* road = RoadOfTypeAt(cell, roadType, true);
        const Bridge* bridge = road && road->hasBridge ? road->road->bridge() : nullptr;
        if (!bridge || !bridge->Carries(roadType))
            continue;
        // With ramps of 0.25 cells, the height is 0 at half a cell from the middle, half the deck
        // at 0.375 and all of it from 0.25 inwards. From the next cell it is 0, so two bridges in
        // a row do not add up.
        position.y += bridge->DeckHeightAt(location.DistanceTo(GridPoint(cell, true)));
        // Smaller is nearer. The front's position is made relative to the grid, like the vehicle's
        // own, and the minimum never moves the vehicle further back.
        if (bridge->front)
            position.z = std::min(position.z, bridge->front->Position().z - grid->Object().Position().z + JustInFront);
    }
}

} // namespace KestrelEngine
