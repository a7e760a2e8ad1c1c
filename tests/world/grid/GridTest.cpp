/*
 * Checks the island's grid: how points map to cells, how tiles are saved and loaded, and what
 * neighbours, overlay colours, pooled objects and icons do. Tests place tiles through the builder,
 * then read the grid or the saved city. A restart rebuilds the island from that save, so a test
 * can edit the stored layout first and watch what loading makes of it. Demolition and construction
 * take time, which tests let pass before they look at the result.
 */
#include "engine/render/CellOverlay.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "world/WorldFixture.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/SceneObjectManager.h"

namespace Testing {

using GridTest = WorldTest;

TEST_F(GridTest, MapsWorldPointsToCellsAndCellsToDepths) {
    // One cell in the first axis moves by (50, -25) and one in the second by (-50, -25), so 40 by
    // 40 cells end at y = -2000. At y = -25 the first cell reaches 50 to either side, which puts x
    // = 60 outside.
    const std::pair<Vector2, GridIndex> points[] = {{{0, -25}, {0, 0}},
                                                    {{50, -50}, {1, 0}},
                                                    {{-50, -50}, {0, 1}},
                                                    {{0, -1999}, {39, 39}},
                                                    {{0, 1}, GridIndex::invalid},
                                                    {{0, -2001}, GridIndex::invalid},
                                                    {{60, -25}, GridIndex::invalid}};
    for (const auto& [point, cell] : points)
        EXPECT_EQ(Grid().ConvertIslandCoordinateToGridIndex(point), cell) << point.x << "," << point.y;

    EXPECT_EQ(Grid().GetZForGridIndex({0, 0}), -1);
    // Depth falls by 1/80 for each cell along either axis: 20 + 20 cells give -1 - 0.5.
    EXPECT_EQ(Grid().GetZForGridPoint({20, 20}), -1.5f);
    // Halves round to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(GridIndex(GridPoint(2.5f, 3.5f)), GridIndex(2, 4));
    EXPECT_EQ(Grid().Item(0, 5).Type(), MTREnums::ElementType::Water);
    EXPECT_EQ(Grid().Item(39, 5).Type(), MTREnums::ElementType::Land);
}

TEST_F(GridTest, AMirroredTileExchangesItsAxesAndIsLoadedMirrored) {
    Place("barn", {5, 5}, true);
    // The exclamation mark before the name stores the mirroring.
    EXPECT_EQ(SavedLayout(), (Layout{{"5,5", "!barn"}}));
    EXPECT_TRUE(SavedCity().Contains("Tile(5,5)"));

    Restart();
    // A barn covers three cells along the first axis. Mirrored, it covers (5, 3) to (5, 5) instead
    // and leaves (4, 5) free.
    EXPECT_EQ(NameAt({5, 3}), "barn");
    EXPECT_EQ(NameAt({4, 5}), "");
    const SceneObject& barn = Grid().TileAt({5, 5})->Object();
    EXPECT_EQ(barn.LocalScale().x, -1);
    // The tile hangs at the bottom corner of its cell: y = -(5 + 5 + 2) * 25 = -300, and z = -1 -
    // 10 / 80.
    EXPECT_EQ(barn.LocalPosition(), Vector3(0, -300, -1.125f));
}

TEST_F(GridTest, TheLayoutFollowsPlacingRemovingAndMovingInTheOrderOfAWholeWrite) {
    Place("hut", {2, 2});
    Place("hut", {4, 4});
    Place("house", {8, 8});
    Place("hut", {12, 12});
    Build().DestroyTile(Grid().TileAt({4, 4}));
    // The hut must be gone before the next step, since demolition takes this long.
    Pass(DemolishSeconds);
    Build().BeginMove(Grid().TileAt({8, 8})->Object());
    Build().UpdateBuild({20, 20});
    Build().FinishBuild();
    Place("hut", {6, 6});
    Build().DestroyTile(Grid().TileAt({2, 2}));
    Pass(DemolishSeconds);

    const std::vector<std::string> kept = SavedCity().GetOrAddDictionary("Grid").Keys();
    // A moved tile goes behind those that were already there, so 20,20 follows 12,12.
    EXPECT_EQ(kept, (std::vector<std::string>{"12,12", "20,20", "6,6"}));
    Grid().Object().GetComponent<Serializing>()->Serialize();
    // The layout is updated entry by entry during play, and writing it as a whole must give the
    // same order.
    EXPECT_EQ(SavedCity().GetOrAddDictionary("Grid").Keys(), kept);
    // Each removed hut's power balancing ends at its next step, in the frame in which the hut goes.
    EXPECT_EQ(TakeLogged("Routine was still running on sceneObject (hut) that has been destroyed."), 2);
}

TEST_F(GridTest, DamagedLayoutEntriesAreSkippedAndTheRestLoads) {
    SavedCity().Set("Grid", StoredDictionary{{"x,3", "hut"},
                                             {"7", "hut"},
                                             {"-1,2", "hut"},
                                             {"3,3", "castle"},
                                             {"4,4", 17},
                                             {"99,99", "hut"},
                                             {"8,8", "HUT"}});
    Restart();
    EXPECT_EQ(TakeLogged("has invalid index."), 3);
    // These are the unknown name and the number stored in place of a name.
    EXPECT_EQ(TakeLogged("does not have template with name"), 2);
    EXPECT_EQ(Grid().Tiles().size(), 1u);
    // Names are matched without regard to case, so this last entry loads.
    EXPECT_EQ(NameAt({8, 8}), "hut");
}

TEST_F(GridTest, ATileRemovedByAnOverlapWhileLoadingLeavesTheLayoutAndRunsNoMore) {
    // The house covers (4, 4) to (5, 5), so the hut that loads after it needs one of its cells.
    SavedCity().Set("Grid", StoredDictionary{{"5,5", "house"}, {"4,4", "hut"}});
    Restart();
    Pass(ConstructionSeconds);
    EXPECT_EQ(TakeLogged("In order to build hut at (4,4), we need to remove house at (4,4)"), 1);
    EXPECT_EQ(SavedLayout(), (Layout{{"4,4", "hut"}}));
    EXPECT_FALSE(SavedCity().Contains("Tile(5,5)"));
    // The text spans the line break before the object's path, so only routines that belonged to
    // the house are counted.
    EXPECT_EQ(TakeLogged("that has been destroyed.\n/Island/Grid/house: "), 4);
}

TEST_F(GridTest, NeighboursAreListedOncePerCellAndStopAtTheEdge) {
    GridTile* house = Place("house", {39, 39}).Tile();
    GridTile* north = Place("barn", {39, 37}).Tile();
    GridTile* west = Place("hut", {37, 38}).Tile();
    // The house covers 38 to 39 on both axes. The barn touches it with two cells and is listed
    // twice, the hut with one.
    EXPECT_EQ(Grid().GetNeighbourTiles(*house), (std::vector{west, north, north}));
    EXPECT_EQ(Grid().GetNeighbourTilesInDirection(*house, Direction::West), std::vector{west});
    EXPECT_TRUE(Grid().GetNeighbourTilesInDirection(*house, Direction::East).empty());
    EXPECT_TRUE(Grid().AnyNeighbourTile(*house, [](const GridTile& tile) { return tile.Object().name == "hut"; }));
    // The tile itself is not among its neighbours.
    EXPECT_FALSE(Grid().AnyNeighbourTile(*house, [](const GridTile& tile) { return tile.Object().name == "house"; }));
}

TEST_F(GridTest, TheOverlayUploadsAFramesColoursOnce) {
    const Texture& colors = *Grid().Object().GetComponentInChildren<CellOverlay>()->colors;
    const int uploads = colors.UploadCount();
    for (GridElement& cell : Grid().Elements())
        cell.SetColor(Color::White());
    RunFrames(2);
    EXPECT_EQ(colors.UploadCount(), uploads + 1);
    EXPECT_EQ(colors.GetPixel(3, 7), Color::White());
}

TEST_F(GridTest, TheRegistryKeepsTheFirstTemplateOfANameAndReusesReturnedObjects) {
    SceneObjectManager& registry = *island->sceneobjectManager();
    registry.Register(Template("House", [](SceneObject&) {}));
    EXPECT_EQ(TakeLogged("Template with name House registered more than once."), 1);

    SceneObject* house = registry.GetOrCreate("HOUSE");
    // A replaced template would have produced the name with a capital letter.
    EXPECT_EQ(house->name, "house");
    registry.ReturnToStore(*house);
    EXPECT_FALSE(house->IsActive());
    EXPECT_EQ(registry.GetOrCreate("house"), house);
    EXPECT_TRUE(house->IsActive());
}

TEST_F(GridTest, ATileShowsItsHighestIconAndFollowsANewTemplateForTheSameKey) {
    const auto picture = [](const char* name) {
        return Template(name, [](SceneObject& object) { object.AddComponent<SpriteRenderer>(); });
    };
    Build().BuildAt(Named("rock"), {5, 5}, true, false);
    GridTileIcon& icons = GridTileIcon::Instance(*Grid().TileAt({5, 5}));
    // Tiles are hidden before the icons exist, so icons added later must take over the hidden
    // state.
    Build().SetTilesHidden(true);
    icons.SetIcon("high", picture("first"), 1000);
    icons.SetIcon("low", picture("under"), 3);
    // The same key replaces its picture, while the lower icon stays in reserve until the higher
    // one is removed.
    icons.SetIcon("high", picture("second"), 1000);
    EXPECT_EQ(icons.icon()->name, "second");
    EXPECT_EQ(icons.icon()->ToWorld().xAxis.x, 1) << "the tile is mirrored, but not its icon";

    EXPECT_FALSE(icons.icon()->GetComponent<Renderer>()->IsEnabled());
    Build().SetTilesHidden(false);
    EXPECT_TRUE(icons.icon()->GetComponent<Renderer>()->IsEnabled());

    icons.RemoveIcon("high");
    EXPECT_EQ(icons.icon()->name, "under");
    icons.RemoveIcon("low");
    // The removed icons are gone from the children only after a frame.
    RunFrames();
    EXPECT_EQ(icons.Object().ChildCount(), 0u);
}

} // namespace Testing
