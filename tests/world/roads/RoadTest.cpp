/*
 * Checks which neighbours a way joins, what a crossing lets through, and when a drawing is refused
 * or undone. Tests lay ways, then read single tiles back through At or compare the saved layout
 * before and after. Sprite indices add up the joined sides: 1 for v - 1, 2 for u + 1, 4 for v + 1,
 * 8 for u - 1.
 */
#include "world/roads/Road.h"

#include "world/WorldFixture.h"
#include "world/roads/Bridge.h"

namespace Testing {

class RoadTest : public WorldTest {
protected:
    Road& At(int u, int v) const { return *Grid().TileAt({u, v})->road(); }
};

TEST_F(RoadTest, PiecesJoinTheirOwnKindAsNeighboursComeAndGo) {
    Draw("Road", {5, 4}, {5, 6});
    Draw("Path", {4, 5});
    // The road cells at v 4 and v 6 give 1 + 4 = 5; the path alongside adds nothing to it and gets
    // 0 itself.
    EXPECT_EQ(At(5, 5).SpriteIndex(), 5);
    EXPECT_EQ(At(4, 5).SpriteIndex(), 0);

    Draw("Road", {6, 5});
    Restart();
    EXPECT_EQ(At(5, 5).SpriteIndex(), 7);
    EXPECT_EQ(At(6, 5).SpriteIndex(), 8);

    Build().DestroyTile(Grid().TileAt({5, 4}));
    EXPECT_EQ(At(5, 5).SpriteIndex(), 6);
}

TEST_F(RoadTest, ACrossingLetsEachWayPassOnlyAlongItself) {
    Draw("Road", {5, 4}, {5, 6});
    Draw("Path", {4, 5}, {6, 5});
    Restart();
    const Road& crossing = At(5, 5);
    // The path on top decides the picture: its cells at u 4 and u 6 give 8 + 2 = 10.
    EXPECT_EQ(crossing.SpriteIndex(), 10);
    for (Direction side : AllDirections) {
        const bool eastWest = side == Direction::East || side == Direction::West;
        EXPECT_EQ(crossing.IsAccessableFrom(side, Road::RoadType::Path), eastWest);
        EXPECT_EQ(crossing.IsAccessableFrom(side, Road::RoadType::Road), !eastWest);
    }
    EXPECT_TRUE(At(5, 4).IsDirectionAccessable(Direction::South, Road::RoadType::Road, true));
    EXPECT_FALSE(At(5, 4).IsDirectionAccessable(Direction::South, Road::RoadType::Road, false));
    EXPECT_FLOAT_EQ(crossing.bridge()->front->Position().z, Grid().GetZForGridIndex({5, 7}));
}

TEST_F(RoadTest, CancellingADrawingBringsBackWhatItsCrossingsReplaced) {
    Draw("Road", {5, 4}, {5, 6});
    const Layout before = SavedLayout();
    const Ref<Road> replaced = At(5, 5);

    Build().BeginRoad(Named("Path"));
    // Cell 5 comes twice: going over it again must not lose the road that cancelling has to bring
    // back.
    for (int u : {4, 5, 5, 6})
        Build().UpdateRoad({u, 5});
    RunFrames();
    EXPECT_EQ(NameAt({5, 5}), "Footbridge");
    Build().CancelRoad();
    RunFrames();

    EXPECT_EQ(SavedLayout(), before);
    EXPECT_TRUE(replaced->Object().IsActive());
    EXPECT_EQ(At(5, 4).SpriteIndex(), 4);

    Draw("Path", {5, 5});
    RunFrames();
    EXPECT_FALSE(replaced);
}

TEST_F(RoadTest, NothingIsDrawnOverWaterBuildingsOrWaysThatCannotBeCrossed) {
    Place("hut", {1, 5});
    Draw("Rail", {2, 5});
    Draw("Path", {3, 5});
    Build().BuildAt(Named("LongBridge"), {6, 5}, false, true);
    const Layout before = SavedLayout();
    Draw("Path", {-1, 5}, {6, 5});
    EXPECT_EQ(SavedLayout(), before);
    EXPECT_EQ(NameAt({6, 5}), "LongBridge");
}

TEST_F(RoadTest, RoadsJoinBothEndsOfALongBridgePlacedBetweenThem) {
    Draw("Road", {3, 5});
    Draw("Road", {7, 5});
    // Placed at u 6, the bridge fills u 4 to 6, so the road at 3 joins it eastwards (2) and the
    // one at 7 westwards (8).
    Build().BuildAt(Named("LongBridge"), {6, 5}, false, true);
    EXPECT_EQ(At(3, 5).SpriteIndex(), 2);
    EXPECT_EQ(At(7, 5).SpriteIndex(), 8);
}

TEST_F(RoadTest, AnyWayAlongASideCountsAsABuildingsRoad) {
    const TestBuilding& house = PlaceFinished("house", {5, 5});
    // This cell meets the house only at a corner, whereas (3, 4) lies along its side, where even a
    // river counts.
    Draw("Road", {6, 6});
    EXPECT_EQ(IconOf(house), "MissingRoad");
    Draw("River", {3, 4});
    EXPECT_EQ(IconOf(house), "");
    Build().DestroyTile(Grid().TileAt({3, 4}));
    EXPECT_EQ(IconOf(house), "MissingRoad");
}

} // namespace Testing
