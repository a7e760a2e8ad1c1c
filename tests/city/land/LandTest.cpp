/*
 * Checks the land of a city: how the grid is cut into blocks, what a block costs and what its
 * chest pays, which tiles a cell accepts, and how bridges and rocks arrive. Allowed() asks the
 * build rules about a template without placing it, Sized() makes a decoration of a given size and
 * ground, and Rocks() counts the scenery in the scene. The bought land at the start begins at {30,
 * 60}, which the choice of cells relies on. Several tests restart the city, since chests, bridges
 * and rocks are also dealt with at a start.
 */
#include "city/CityTest.h"
#include "city/land/MTRBuilder.h"
#include "city/scenery/MTRScenery.h"
#include "city/scenery/MTRSceneryManager.h"

namespace Testing {
namespace {

class LandTest : public CityTest {
protected:
    static bool Allowed(const Template& source, GridIndex cell, bool mirrored = false) {
        return Rules().CanBuildTile(*source.GetComponent<GridTile>(), Grid(), cell, mirrored, false);
    }
    static Template Sized(int u, int v, int ground = ElementType::Land) {
        return Custom(BuildingKind::Decoration, [=](CatalogueEntry& entry) {
            entry.gridSizeU = u;
            entry.gridSizeV = v;
            entry.requiredGridType = ground;
        });
    }
    static int Rocks() { return int(SceneObject::FindAll<MTRScenery>().size()); }
    static void UnlockEverything() {
        while (Land().HaveExpansionsLeft())
            for (ExpansionBlock* block : Land().Blocks())
                Land().UnlockBlock(*block, Currencies::Zero());
    }
};

TEST_F(LandTest, AnOffsetMakesANarrowerFirstBlock) {
    StartCity();
    SceneObject& object = Controller().Object().CreateChild("OtherLand");
    object.SetActive(false);
    auto& land = object.AddComponent<MTRExpansions>();
    // Block 0 covers only cells 0 to 4 and block 1 covers 5 to 14. Over 100 cells that makes 5 + 9
    // × 10 + 5, so eleven blocks, of which the last is narrow too.
    land.blockOffsetU = 5;
    land.buySignTemplate = Land().buySignTemplate;

    EXPECT_EQ(land.GetBlockForIndex({4, 0})->U(), 0);
    EXPECT_EQ(land.GetBlockForIndex({5, 0})->U(), 1);
    EXPECT_EQ(land.GetBlockForIndex({14, 0})->U(), 1);
    EXPECT_EQ(land.GetBlockForIndex({100, 0}), nullptr);
    EXPECT_EQ(GridSize(land.BlocksU(), land.BlocksV()), GridSize(11, 10));
    EXPECT_EQ(land.GetBlock(10, 9)->ToString(),
              "[ExpansionBlock: U=10, V=9, Origin=(95,90), Size=(5x10), Unlocked=False]");
    TakeLogged("CANNOT BUILD BUY SIGN");
}

TEST_F(LandTest, PricesFollowTheBlocksBoughtTheCurrencyPaidAndTheIncome) {
    StartCity();
    const ExpansionBlock& watched = *Land().GetBlock(5, 6);
    ASSERT_EQ(watched.AvailableElements(), 100);
    // 100,000 × 0.75 × 1.25 = 93,750, in steps of 500.
    EXPECT_EQ(watched.CalculatePrice(), Cash(94000) + Gold(25));
    // 100,000 × 0.97 × 1.25 = 121,250, in steps of 5,000.
    Land().UnlockBlock(*Land().GetBlock(3, 5), Gold(1));
    EXPECT_EQ(watched.CalculatePrice(), Cash(125000) + Gold(30));

    // One used cell and 399 free ones. The prices stay as they were first asked for, until the next purchase.
    const auto tune = [](CatalogueEntry& shop) { shop.profitTime = 3600, shop.baseProfitCurrencies = Cash(100'001); };
    Build(Custom(BuildingKind::Commercial, tune), {40, 70});
    EXPECT_EQ(watched.CalculatePrice().GetValue("Cash"), 125000);
    for (int v : {4, 3})
        Land().UnlockBlock(*Land().GetBlock(3, v), Gold(1));
    const int used = Land().UsedElements();
    ASSERT_EQ(used + Land().UnusedElements(), 700);
    // Rounded up to three significant digits, of which the last is 0 or 5.
    const Decimal raw = Decimal(100'001 / used * (used + (700 - used) / 2)) * (0.75_m + 3 * 0.22_m) * 1.25_m;
    Decimal step = 5;
    for (Decimal digits = 1000; digits <= raw; digits *= 10)
        step *= 10;
    EXPECT_EQ(watched.CalculatePrice().GetValue("Cash"), step * (raw / step).Ceiling());
    EXPECT_EQ(watched.CalculatePrice().GetValue("Gold"), 40);

    // The gold price rises by 5 with each purchase in gold but does not fall below 10. From −9 the
    // next purchase takes the counter to −3, not to −8.
    Land().SetGoldCostCounter(-9);
    EXPECT_EQ(watched.CalculatePrice().GetValue("Gold"), 10);
    Land().UnlockBlock(*Land().GetBlock(4, 5), Gold(1));
    EXPECT_EQ(Land().GoldCostCounter(), -3);
}

TEST_F(LandTest, AChestPaysOnceByTheClockOrElseAtTheNextStart) {
    StartCity();
    Decimal gold = Has("Gold");
    Land().UnlockBlock(*Land().GetBlock(4, 5), Gold(25));
    // The gold is held as unprocessed until the chest is dealt with, and is not in the balance
    // yet.
    EXPECT_EQ(City().UnprocessedChestGold(), 19);
    game->Wait(16, 0.25);
    EXPECT_EQ(Has("Gold"), gold + 19);
    EXPECT_EQ(SceneObject::Find("/Island/Grid/Chest"), nullptr);

    Land().UnlockBlock(*Land().GetBlock(3, 5), Cash(1));
    // Adds up what the balance will be once the waiting chest has paid. The next check makes sure
    // that a chest is waiting at all, or the restart would prove nothing.
    gold = Has("Gold") + City().UnprocessedChestGold();
    EXPECT_GT(gold, Has("Gold"));
    RestartCity();
    EXPECT_EQ(Has("Gold"), gold);
    EXPECT_EQ(City().UnprocessedChestGold(), 0);
    EXPECT_EQ(Land().UnlockedBlocks(), 6);
    // Two blocks were bought, but the one paid in cash does not count here.
    EXPECT_EQ(Land().UnlockedBlocksWithGold(), 1);
}

TEST_F(LandTest, TilesNeedBoughtLandOfTheirOwnGround) {
    StartCity();
    // The footprint reaches from its anchor to lower indices: 2 × 2 at {31, 61} covers {30, 60} to
    // {31, 61}, while at {30, 61} it would touch column 29, which is not bought. Mirrored, 3 × 1
    // at {35, 61} runs down to row 59.
    EXPECT_TRUE(Allowed(Sized(2, 2), {31, 61}));
    EXPECT_FALSE(Allowed(Sized(2, 2), {30, 61}));
    EXPECT_FALSE(Allowed(Sized(3, 1), {35, 61}, true));
    EXPECT_FALSE(Allowed(Sized(1, 1, ElementType::Beach), {35, 65}));

    UnlockEverything();
    const Template pier = Sized(4, 2, ElementType::Shore);
    int allowedPartlyOnWater = 0;
    for (const GridElement& anchor : Grid().Elements()) {
        const Footprint area{anchor.Index(), {4, 2}};
        // Occupied areas are left out, as they would be refused whatever their ground.
        if (!MTRBuilder::IsFree(Grid(), area))
            continue;
        std::map<int, int> cells;
        // Locked cells are counted under −1, so that they never help to make up the eight.
        for (GridIndex cell : area)
            ++cells[Grid().Item(cell).Unlocked() ? Grid().Item(cell).Type() : -1];
        // A pier needs two or more shore cells and water under the rest: 3 of shore and 5 of water
        // fit, 1 and 7 do not, nor does any area with a cell of land.
        const bool fits = cells[ElementType::Shore] >= 2 && cells[ElementType::Shore] + cells[ElementType::Water] == 8;
        ASSERT_EQ(Allowed(pier, anchor.Index()), fits) << anchor.Index().ToString();
        allowedPartlyOnWater += fits && cells[ElementType::Water] > 0;
    }
    // Without this the loop could pass on an island where no pier ever reached over water.
    EXPECT_GT(allowedPartlyOnWater, 0);
}

TEST_F(LandTest, TheGridShowsFreeCellsAndThoseUnderHiddenBuildings) {
    StartCity();
    Build("cottage", {40, 70});
    EXPECT_EQ(Grid().Item(41, 70).Color(), MTRBuilder::AvailableElementColor());
    // This cell is not bought, and an alpha of 0 keeps it unseen.
    EXPECT_EQ(Grid().Item(50, 70).Color().a, 0);
    Rules().SetTilesHidden(true);
    EXPECT_EQ(Grid().Item(40, 70).Color(), MTRBuilder::OccupiedElementColor());
    Rules().SetTilesHidden(false);
    EXPECT_EQ(Grid().Item(40, 70).Color().a, 0);
}

TEST_F(LandTest, ABridgeComesWithItsBlockAndAtEveryStartButRemovesNoBuilding) {
    StartCity();
    UnlockLandAt({25, 55});
    EXPECT_TRUE(Grid().TileAt({21, 58}) && Grid().TileAt({21, 65}));
    EXPECT_FALSE(Grid().TileAt({21, 73}));

    UnlockLandAt({15, 65});
    Rules().DestroyTile(Grid().TileAt({21, 58}));
    Rules().DestroyTile(Grid().TileAt({21, 65}));
    // The tree stands where the second bridge would reach, so the restart can bring back the first
    // bridge only.
    ASSERT_TRUE(Rules().BuildAt(TemplateNamed("oak_tree"), {20, 65}, false, true));
    RestartCity();
    EXPECT_TRUE(Grid().TileAt({21, 58}));
    EXPECT_EQ(Grid().TileAt({20, 65})->Object().name, "oak_tree");
}

TEST_F(LandTest, RocksAreStrewnThenThinnedAndComeBackEveryFourHours) {
    StartOnIsland();
    EXPECT_EQ(Rocks(), 50);
    ASSERT_TRUE(Rules().BuildAt(TemplateNamed("rock_1"), {40, 70}, false, true));
    ASSERT_TRUE(Rules().BuildAt(TemplateNamed("rock_1"), {42, 72}, false, true));

    // Absences add up until rocks come: 3 + 6 = 9 hours make two. The odd hour is then dropped, or
    // the next 3 would complete another four. A week would make 42 but is held to five.
    for (const auto& [hoursAway, added] : {std::pair{3, 0}, {6, 2}, {3, 0}, {7 * 24, 5}}) {
        RestartCity(hoursAway * 3600);
        EXPECT_FALSE(Grid().TileAt({40, 70}) && Grid().TileAt({42, 72}));
        // Counted after the start has thinned the rocks, so that the loss does not hide what comes
        // during the wait.
        const int before = Rocks();
        game->Wait(26, 0.25);
        EXPECT_EQ(Rocks() - before, added) << hoursAway;
    }
}

TEST_F(LandTest, RocksComeEveryFiveMinutesWhileABuildingIsInHand) {
    StartCity();
    Rules().BeginMove(Build("cottage", {40, 70}).Object());
    const auto secondsUntilARock = [this] {
        const int before = Rocks();
        // Four hours make the next rock due at once, so the wait measures just how long the game
        // takes to look. It gives 600 if none comes.
        game->Skip(4 * 3600);
        double waited = 0;
        for (; Rocks() == before && waited < 600; waited += 0.25)
            game->Wait(0.25, 0.25);
        return waited;
    };
    EXPECT_LE(secondsUntilARock(), 25);
    EXPECT_NEAR(secondsUntilARock(), 300, 0.5);
    EXPECT_NEAR(secondsUntilARock(), 300, 0.5);
}

TEST_F(LandTest, NoRockFallsUnderThePreview) {
    StartCity();
    Rules().BeginBuild(TemplateNamed("cottage"));
    ASSERT_TRUE(Rules().CanBuild());
    auto& rocks = *Controller().Object().GetComponent<MTRSceneryManager>();
    rocks.initialSceneryCount = 100'000;
    // Clearing the mark lets the first strewing run again, now with far more rocks than the island
    // needs to be flooded.
    City().SetValue(MTRSceneryManager::InitialSceneryPlacedKey, false);
    rocks.OnFirstFrame();

    EXPECT_GT(Rocks(), 1000);
    EXPECT_TRUE(Rules().CanBuild());
}

TEST_F(LandTest, ALargeRockNeverRemovesWhatItWouldReach) {
    StartCity();
    const std::vector<GridTile*> before = Grid().Tiles();
    auto& rocks = *Controller().Object().GetComponent<MTRSceneryManager>();
    // A rock of 6 × 6 reaches five cells beyond its anchor, so a free anchor alone does not mean
    // that there is room.
    rocks.sceneryTemplates = {Custom(BuildingKind::Scenery, [](auto& rock) { rock.gridSizeU = rock.gridSizeV = 6; })};
    rocks.initialSceneryCount = 200;
    City().SetValue(MTRSceneryManager::InitialSceneryPlacedKey, false);
    rocks.OnFirstFrame();

    EXPECT_GT(Grid().Tiles().size(), before.size());
    for (const GridTile* tile : before)
        EXPECT_EQ(tile->status(), GridTile::Status::Created);
}

} // namespace
} // namespace Testing
