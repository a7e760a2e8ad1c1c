/*
 * Checks the builder's whole range of work: previews, moves, direct placement and destroy mode. A
 * preview or lifted building is started, updated and then finished or cancelled, and the tests
 * look at the grid, the colours and the saved layout after each way out. A restart shows what
 * really reached the save. Objects are destroyed with a delay, so tests hold them by references
 * that turn empty and run a frame before checking them.
 */
#include "engine/render/SpriteRenderer.h"
#include "world/WorldFixture.h"
#include "world/placement/Destroyer.h"

namespace Testing {

using BuilderTest = WorldTest;

TEST_F(BuilderTest, APreviewStartsCentredOnTheHintOrOnTheNearestFreeSpot) {
    // Cancels each preview after reading its start, so that none is left to influence the next.
    const auto startOf = [this](const char* name, GridIndex hint) {
        Build().BeginBuild(Named(name), hint);
        const GridIndex start = Build().currentTile()->index();
        Build().CancelBuild();
        return start;
    };
    // A tile's index is its highest cell on both axes. A house of two by two therefore starts at
    // (11, 11), and a barn of three by one at (11, 10), with the hint in its middle.
    EXPECT_EQ(startOf("house", {10, 10}), GridIndex(11, 11));
    EXPECT_EQ(startOf("barn", {10, 10}), GridIndex(11, 10));

    // Fills the three by three block around the hint except for two cells. Of these, (11, 10) is
    // one step away and (9, 9) lies diagonally, so the first is nearer.
    for (GridIndex cell : Footprint{{11, 11}, {3, 3}})
        if (cell != GridIndex(9, 9) && cell != GridIndex(11, 10))
            Build().BuildAt(Named("rock"), cell, false, false);
    EXPECT_EQ(startOf("hut", {10, 10}), GridIndex(11, 10));
}

TEST_F(BuilderTest, APreviewStaysOnTheGridAndIsRedWhereItCannotStand) {
    Build().BeginBuild(Named("barn"));
    const Ref<GridTile> preview = Build().currentTile();
    EXPECT_EQ(preview->Renderer()->color, (Color{1, 1, 1, 0.5f}));

    Build().UpdateBuild(GridIndex(1, 0));
    Build().UpdateBuild(GridIndex::invalid);
    // The barn reaches two cells back along the first axis, so (1, 0) is pushed to (2, 0). The
    // invalid index afterwards changes nothing.
    EXPECT_EQ(preview->index(), GridIndex(2, 0));
    EXPECT_EQ(preview->Renderer()->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(Build().CanBuild());

    EXPECT_EQ(Build().FinishBuild(), nullptr);
    RunFrames();
    // The refused build also takes the preview away, which leaves the reference empty after a
    // frame.
    EXPECT_FALSE(preview);
    EXPECT_TRUE(SavedLayout().empty());
}

TEST_F(BuilderTest, CallsWithoutAPreviewDoNoHarmAndAMoveWithoutATileRemovesTheObject) {
    // The flag turns the preview and the index moves it. Without a preview both must simply
    // return.
    Build().UpdateBuild(true);
    Build().UpdateBuild(GridIndex(3, 3));
    EXPECT_FALSE(Build().CanBuild());

    const Ref<SceneObject> stranger = SceneObject::Create("stranger");
    Build().BeginMove(*stranger);
    RunFrames();
    EXPECT_EQ(TakeLogged("Can't move stranger because it has no GridTile component."), 1);
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(Build().isBuilding());
}

TEST_F(BuilderTest, AMovedBuildingTakesItsStateAlongAndChecksForARoadAgain) {
    Draw("Road", {9, 6});
    TestBuilding& house = PlaceFinished("house", {5, 5});
    Build().BeginMove(house.Object());
    // The house now covers (7, 5) to (8, 6) and touches the road at (9, 6), which it did not at
    // its old place.
    Build().UpdateBuild(GridIndex(8, 6));
    Build().FinishBuild();
    EXPECT_FALSE(SavedCity().Contains("Tile(5,5)"));

    Restart();
    EXPECT_EQ(SavedLayout(), (Layout{{"8,6", "house"}, {"9,6", "Road"}}));
    // Looks the house up by its far corner, which also proves that the whole area was occupied on
    // loading.
    EXPECT_EQ(BuildingAt({7, 5})->state(), BuildingState::Normal);
    EXPECT_TRUE(BuildingAt({7, 5})->HasRoad());
}

TEST_F(BuilderTest, CancellingAFlippedMoveReturnsTheBuildingAsItStood) {
    const Ref<TestBuilding> barn = Place("barn", {5, 5});
    // The hut stands where the flipped barn would lie, so cancelling must restore the old
    // direction along with the old place.
    Place("hut", {5, 4});
    Build().BeginMove(barn->Object());
    Build().UpdateBuild(true);
    Build().CancelBuild();
    RunFrames();
    EXPECT_EQ(BuildingAt({3, 5}), barn);
    EXPECT_EQ(barn->Tile()->status(), GridTile::Status::Created);
    EXPECT_EQ(SavedLayout(), (Layout{{"5,5", "barn"}, {"5,4", "hut"}}));
}

TEST_F(BuilderTest, ALiftedBuildingKeepsItsPlaceOnTheGridAndInTheSave) {
    Build().BeginMove(PlaceFinished("barn", {5, 5}).Object());
    Build().UpdateBuild({20, 20}, true);
    // The preview is far away, but the barn's old cells (3, 5) to (5, 5) remain taken, even for a
    // forced placement. The next cell, (6, 5), is free.
    EXPECT_FALSE(Build().BuildAt(Named("rock"), {4, 5}, false, true));
    EXPECT_TRUE(Build().BuildAt(Named("rock"), {6, 5}, false, true));

    // Restarts while the barn is still lifted, so the save has to contain its old place and its
    // finished state.
    Restart();
    EXPECT_EQ(SavedLayout(), (Layout{{"5,5", "barn"}, {"6,5", "rock"}}));
    EXPECT_EQ(BuildingAt({3, 5})->state(), BuildingState::Normal);
}

TEST_F(BuilderTest, ABuildingWhoseDemolitionEndsWhileItIsLiftedIsGoneForGood) {
    TestBuilding& house = PlaceFinished("house", {5, 5});
    house.StartDemolishing();
    Build().BeginMove(house.Object());
    Pass(DemolishSeconds);
    // Demolition goes on during the move, and its end must also close the build mode, or a preview
    // of a destroyed building would remain.
    EXPECT_FALSE(Build().isBuilding());
    EXPECT_TRUE(SavedLayout().empty());
    EXPECT_FALSE(SavedCity().Contains("Tile(5,5)"));
}

TEST_F(BuilderTest, AForcedPlacementIgnoresTheGroundButNotScenery) {
    // The last argument forces the placement. The cell is water, so the unforced attempt fails and
    // the forced one succeeds.
    EXPECT_FALSE(Build().BuildAt(Named("rock"), {0, 5}, false, false));
    EXPECT_TRUE(Build().BuildAt(Named("rock"), {0, 5}, false, true));
    EXPECT_FALSE(Build().BuildAt(Named("hut"), {0, 5}, false, true));
    RunFrames();
    EXPECT_EQ(NameAt({0, 5}), "rock");
}

TEST_F(BuilderTest, DestroyModeRemovesWaysAtOnceAndDemolishesOnlyFinishedBuildings) {
    Draw("Road", {9, 9}, {10, 9});
    TestBuilding& house = PlaceFinished("house", {5, 5});
    TestBuilding& site = Place("barn", {15, 15});
    Destroyer& destroyer = *island->destroyer();
    const auto select = [&] {
        destroyer.StartDestroying();
        destroyer.ClickedBuilding(house);
        destroyer.ClickedBuilding(site);
        // The second click on the same road takes it out of the selection again, so only (9, 9)
        // remains chosen.
        for (int u : {9, 10, 10})
            destroyer.ClickedRoad(*Grid().TileAt({u, 9})->road());
    };

    select();
    EXPECT_EQ(house.Tile()->Renderer()->color, (Color{1, 0, 0, 1}));
    destroyer.CancelDestroying();
    // Cancelling must give the tiles their normal colour back and leave them selectable for the
    // second round.
    EXPECT_EQ(Grid().TileAt({9, 9})->Renderer()->color, Color::White());

    select();
    destroyer.FinishDestroying();
    EXPECT_EQ(house.state(), BuildingState::Demolishing);
    // The marking is removed as soon as demolition starts, although the house still stands.
    EXPECT_EQ(house.Tile()->Renderer()->color, Color::White());
    Pass(DemolishSeconds);
    // The road clicked twice and the unfinished barn survive.
    EXPECT_EQ(SavedLayout(), (Layout{{"10,9", "Road"}, {"15,15", "barn"}}));
}

} // namespace Testing
