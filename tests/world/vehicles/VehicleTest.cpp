/*
 * Drives single vehicles by hand and lets the manager populate ways, to check turning, depth at
 * crossings, getting stuck and spawning. Spawn and Drive place one vehicle and move it an exact
 * distance, while Want registers templates with the manager and runs frames so that it can act. A
 * vehicle starts in the middle of its cell, so (5, 6) means the point (5.5, 6.5).
 */
#include "world/vehicles/Vehicle.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "world/WorldFixture.h"
#include "world/roads/Bridge.h"
#include "world/roads/Road.h"
#include "world/vehicles/VehicleManager.h"

#include <set>

namespace Testing {

using Type = Road::RoadType;

class VehicleTest : public WorldTest {
protected:
    static Template Kind(const std::string& name) {
        return Template(name, [](SceneObject& object) {
            object.AddComponent<SpriteRenderer>();
            object.AddComponent<Vehicle>().canMoveOnBriges = true;
        });
    }

    static Vehicle& Spawn(const std::string& name, GridIndex cell, int way) {
        Vehicle& vehicle = *Kind(name).Instantiate().GetComponent<Vehicle>();
        vehicle.SpawnAt(cell, way);
        return vehicle;
    }

    static void Drive(Vehicle& vehicle, float cells) {
        // Cells divided by speed give the time to pass in, so tests can count in cells whatever
        // the speed. The position has to advance before the transform is updated from it.
        vehicle.UpdatePosition(cells / vehicle.Speed());
        vehicle.UpdateTransform();
    }

    VehicleManager::VehicleRegistration& Want(int way, int count, std::vector<Template> kinds = {Kind("car")}) {
        auto& registration = island->vehicleManager()->GetStatsForRoadType(way).RegisterVehicle(kinds);
        registration.SetPreferredCount(count);
        RunFrames();
        return registration;
    }
};

TEST_F(VehicleTest, TurnsEitherWayAtAJunctionAndBackOnlyAtADeadEnd) {
    Draw("Road", {4, 5}, {6, 5});
    Draw("Road", {5, 6});
    std::set<Direction> taken;
    // If both turns are equally likely, twenty trips miss one of them about once in 500,000 runs.
    for (int trip = 0; trip < 20; ++trip) {
        Vehicle& car = Spawn("car", {5, 6}, Type::Road);
        // One cell leads to the middle of the junction at (5.5, 5.5), and the remaining half to
        // its edge at u 6 or u 5.
        Drive(car, 1.5f);
        const Direction turn = *taken.insert(car.CurrentDirection()).first;
        EXPECT_EQ(car.CurrentLocation(), GridPoint(turn == Direction::East ? 6 : 5, 5.5f));
        // Half a cell reaches the middle of the dead end, where the car turns, and the other half
        // leads back.
        Drive(car, 1);
        EXPECT_EQ(car.CurrentDirection(), Vehicle::GetOppositeDirection(turn));
    }
    EXPECT_EQ(taken, (std::set{Direction::East, Direction::West}));
}

TEST_F(VehicleTest, KeepsToItsLaneAndMirrorsAMissingPicture) {
    Draw("Road", {4, 5}, {6, 5});
    Vehicle& car = Spawn("car", {6, 5}, Type::Road);
    car.sprites[int(Direction::North)] = Sprite::FromTexture(Texture::Blank(2, 2));
    // The offset is West's own even though the picture is borrowed from North: 5.5 - 0.25 = 5.25.
    car.offsets[int(Direction::West)] = {0, -0.25f};
    car.SetDirection(Direction::West);
    EXPECT_EQ(car.Object().GetComponent<SpriteRenderer>()->GetSprite(), car.sprites[0]);
    EXPECT_EQ(car.Object().LocalScale().x, -1);
    EXPECT_EQ(car.Object().Position().XY(), Grid().GetPositionForGridPoint({6.5f, 5.25f}));
}

TEST_F(VehicleTest, PedestriansGoOverAFootbridgeAndCarsUnderIt) {
    Draw("Road", {5, 4}, {5, 6});
    Draw("Path", {4, 5}, {6, 5});
    Vehicle& car = Spawn("car", {5, 4}, Type::Road);
    Vehicle& walker = Spawn("walker", {4, 5}, Type::Path);
    Drive(car, 1);
    Drive(walker, 1);
    const float front = Grid().TileAt({5, 5})->road()->bridge()->front->Position().z;
    // A larger z lies further back, so the bridge's front piece covers the car but not the walker.
    EXPECT_GT(car.Object().Position().z, front);
    EXPECT_LT(walker.Object().Position().z, front);
    EXPECT_EQ(walker.Object().Position().y, car.Object().Position().y + 18);
}

TEST_F(VehicleTest, ACarGoesByTheWayUnderItAsItIsNowAfterTheWayChanges) {
    Draw("Road", {5, 3}, {5, 7});
    Vehicle& car = Spawn("car", {5, 3}, Type::Road);
    car.SetDirection(Direction::South);
    // 3.5 + 1.75 = 5.25, and the later steps of 0.1 stay within cell 5, so the car has to notice
    // each change without entering a new cell.
    Drive(car, 1.75f);
    ASSERT_EQ(car.CurrentLocationIndex(), GridIndex(5, 5));
    const float onTheRoad = car.Object().Position().y;

    // A footbridge is built over the cell it is in: it drives on, beneath it.
    Draw("Path", {4, 5}, {6, 5});
    Drive(car, 0.1f);
    EXPECT_FALSE(car.IsStuck());
    EXPECT_GT(car.Object().Position().z, Grid().TileAt({5, 5})->road()->bridge()->front->Position().z);
    EXPECT_NE(car.Object().Position().y, onTheRoad);

    // The way under it is taken away: it gets stuck.
    Build().DestroyTile(Grid().TileAt({5, 5}));
    Drive(car, 0.1f);
    EXPECT_TRUE(car.IsStuck());
}

TEST_F(VehicleTest, ABoatIsOutOfSightUnderABridge) {
    Draw("River", {5, 4}, {5, 7});
    Draw("Road", {4, 5}, {6, 5});
    Vehicle& boat = Spawn("Boat", {5, 4}, Type::Water);
    // The first cell of travel ends under the bridge at v 5, the second in the open at v 6.
    for (bool visible : {false, true}) {
        Drive(boat, 1);
        RunFrames();
        EXPECT_EQ(boat.Object().GetComponent<Renderer>()->IsEnabled(), visible);
    }
}

TEST_F(VehicleTest, ACarTurnsAtTheOpenEndOfALongBridge) {
    Build().BuildAt(Named("LongBridge"), {6, 5}, false, true);
    Draw("Road", {7, 5});
    Vehicle& car = Spawn("car", {7, 5}, Type::Road);
    // From u 7.5 it goes three cells to the far end at 4.5, turns, and comes back one to 5.5.
    Drive(car, 4);
    EXPECT_FALSE(car.IsStuck());
    EXPECT_EQ(car.CurrentLocationIndex(), GridIndex(5, 5));
}

TEST_F(VehicleTest, ThePopulationFollowsThePreferredCountAndReplacesStuckVehicles) {
    Draw("Road", {4, 5}, {6, 5});
    auto& cars = Want(Type::Road, 3);
    ASSERT_EQ(cars.Instances().size(), 3u);
    for (const Vehicle* car : cars.Instances())
        EXPECT_EQ(car->CurrentLocationIndex(), GridIndex(5, 5)) << "the ends are no places to start";

    const Ref<Vehicle> oldest = cars.Instances().front();
    cars.SetPreferredCount(1);
    Draw("Road", {4, 9}, {6, 9});
    RunFrames();
    EXPECT_EQ(SceneObject::FindAll<Vehicle>(), std::vector{oldest.Get()});

    Build().DestroyTile(Grid().TileAt({5, 5}));
    RunFrames();
    EXPECT_FALSE(oldest);
    EXPECT_EQ(cars.Instances().at(0)->CurrentLocationIndex(), GridIndex(5, 9));
    // Two cells are left of the first road, plus three of the second.
    EXPECT_EQ(cars.Stats().Area(), 5);
}

TEST_F(VehicleTest, TemplatesThatAreNoVehiclesDoNotStallTheRefresh) {
    Draw("Road", {4, 5}, {6, 5});
    Want(Type::Road, 2, {Named("rock")});
    // Two vehicles are wanted but one message is expected, so the refresh must not keep trying
    // after the failure.
    EXPECT_EQ(TakeLogged("because template rock is not a Vehicle."), 1);
}

TEST_F(VehicleTest, ATrainNeedsABranchOfFourteenCells) {
    // It cannot start on the end piece, so the track is one longer than the branch.
    Draw("Rail", {1, 5}, {14, 5});
    // Starting on cell 2, a train has only 13 cells up to cell 14; cell 15 makes it 14.
    auto& trains = Want(Type::Rail, 1);
    EXPECT_TRUE(trains.Instances().empty());
    Draw("Rail", {15, 5});
    RunFrames();
    EXPECT_EQ(trains.Instances().size(), 1u);

    VehicleManager::IndexSet endless;
    // A search that called itself once per cell could exhaust the stack at this length. The set
    // holds exactly 200,000 cells, so the start cell has to count towards the length.
    for (int u = 0; u < 200'000; ++u)
        endless.insert({u, 0});
    EXPECT_TRUE(VehicleManager::RailHasPath({0, 0}, &endless, 200'000));
}

} // namespace Testing
