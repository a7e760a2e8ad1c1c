/*
 * Follows a town as time passes: residents and staff come and go, profits ripen, and upgrades,
 * demolitions and restarts cut across each other. Many of the tests begin with a small staffed
 * farm, wait out a profit cycle and collect it by clicking the building. Time is moved in two
 * ways: Live steps second by second so that people can follow, while Skip jumps straight to a due
 * moment and needs frames after it. Several tests end on the city totals, where work counted twice
 * would show.
 */
#include "city/CityTest.h"
#include "city/buildings/MTRCommercialBuilding.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "city/buildings/Occupancy.h"
#include "core/scheduling/Scheduler.h"
#include "core/scheduling/Timing.h"
#include "core/storage/Storage.h"
#include "online/web/MTRWebService.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::HasSubstr;

class TownLifeTest : public CityTest {
protected:
    static constexpr GridIndex FarmCell{40, 69};

    /// A staffed farm in a small town along the road at v = 70.
    MTRCommercialBuilding& StartWithFarm() {
        StartCity();
        DrawRoad({32, 70}, {47, 70});
        Build("windmill", {34, 64});
        Build("bungalow", {34, 69});
        auto& farm = Build<MTRCommercialBuilding>("vegetable_farm", FarmCell);
        // People arrive gradually, so it waits up to 600 seconds for a full staff. Running out of
        // time is not reported here; the farm is then returned short of staff.
        for (int second = 0; second < 600 && farm.Employees() < farm.MaxEmployees(); ++second)
            Live(1);
        return farm;
    }

    void AwaitProfit(const MTRCommercialBuilding& shop) {
        game->Skip(shop.profitTime);
        RunFrames(2);
        ASSERT_EQ(IconOver(shop), "Profit");
    }

    // Measures the rise in lifetime earnings, not in the balance, so money spent in between would
    // not distort the result.
    Currencies Collect(MTRCommercialBuilding& shop) {
        const Currencies before = City().CurrenciesEarned();
        shop.ClickHandler(shop.Object());
        RunFrames();
        return City().CurrenciesEarned() - before;
    }
};

TEST(OccupancyTest, PeopleComeAndGoOneAtATime) {
    // The fourth number is weighed against the fifth: equal keeps the count, higher adds one and
    // lower removes one. A false third argument also removes one, and the count stays between 0
    // and the second number. The last argument is a percentage that leaves at once: 50 brings 8
    // down to 4, and 100 empties the place.
    EXPECT_EQ(Occupancy::Next(5, 10, true, 100, 100, 0), 5);
    EXPECT_EQ(Occupancy::Next(5, 10, true, 101, 100, 0), 6);
    EXPECT_EQ(Occupancy::Next(10, 10, true, 101, 100, 0), 10);
    EXPECT_EQ(Occupancy::Next(5, 10, true, 99, 100, 0), 4);
    EXPECT_EQ(Occupancy::Next(5, 10, false, 101, 100, 0), 4);
    EXPECT_EQ(Occupancy::Next(0, 10, false, 101, 100, 0), 0);
    EXPECT_EQ(Occupancy::Next(8, 10, true, 101, 100, 50), 4);
    EXPECT_EQ(Occupancy::Next(8, 10, true, 101, 100, 100), 0);
}

TEST_F(TownLifeTest, ResidentsNeedARoadPowerAndHappiness) {
    StartCity();
    auto& first = Build<MTRResidentialBuilding>("bungalow", {34, 69});
    Build("bungalow", {37, 69});
    Build("windmill", {34, 64});
    Live(60);
    EXPECT_EQ(City().Population(), 0);
    EXPECT_EQ(IconOver(first), "MissingRoad");

    DrawRoad({32, 70}, {40, 70});
    Live(120);
    EXPECT_EQ(City().Housing(), 28);
    // There is room for 28, yet only 20 move in: as many as the happiness a city starts with.
    EXPECT_EQ(City().Population(), 20);

    // The windmill is the town's only source of power, so both houses empty although their road is
    // still there.
    At({34, 64})->StartDemolishing();
    Live(60);
    EXPECT_EQ(City().Population(), 0);
    EXPECT_EQ(IconOver(first), "LowPower");
}

TEST_F(TownLifeTest, ACommunityBuildingCountsOnceAndOnlyWithARoadAlsoAcrossARestart) {
    StartCity();
    // Copied as a number, because the building itself does not outlive the restart.
    const int smiles = Build("hospital", {40, 69}).baseHappinessValue;
    ASSERT_GT(smiles, 20);
    EXPECT_EQ(City().Happiness(), 20);
    // Loading must neither add the hospital's happiness without a road nor, further down, add it a
    // second time on top of the saved total.
    RestartCity();
    EXPECT_EQ(City().Happiness(), 20);

    DrawRoad({40, 70}, {40, 70});
    EXPECT_EQ(City().Happiness(), 20 + smiles);
    RestartCity();
    EXPECT_EQ(City().Happiness(), 20 + smiles);
    Rules().DestroyTile(Grid().TileAt({40, 70}));
    EXPECT_EQ(City().Happiness(), 20);
}

TEST_F(TownLifeTest, ProfitFollowsStaffAndServerAndIsRoundedToEven) {
    StartCity();
    const auto tune = [](CatalogueEntry& shop) {
        shop.maxEmployeesBaseValue = 4;
        shop.profitTime = 600;
        shop.baseProfitCurrencies = Cash(100) + XP(10);
    };
    // Three residents for four jobs hold the shop at three quarters of its profit: 75 of 100 cash
    // and 7.5 of 10 XP.
    Build(Custom(BuildingKind::Residential, [](CatalogueEntry& house) { house.maxPeopleBaseValue = 3; }), {42, 70});
    auto& shop = Build<MTRCommercialBuilding>(Custom(BuildingKind::Commercial, tune), {40, 70});
    EXPECT_EQ(IconOver(shop), "NoEmployees");
    Live(120);

    EXPECT_EQ(shop.Profit(), Cash(75) + XP(7.5_m));
    EXPECT_FALSE(shop.IsProfitMaxed(shop.Profit()));
    EXPECT_THAT(InfoOf(shop), HasSubstr("Profit: 75 cash (75%)\nEmployees: 3 of 4"));
    AwaitProfit(shop);
    // Fractions last until collection, where 7.5 XP becomes 8, the even neighbour.
    EXPECT_EQ(Collect(shop), Cash(75) + XP(8));
    EXPECT_EQ(shop.ProfitTimeLeft(), 600);

    MTRWebService::Instance()->HandlePullResponse("commercialBuildingProfitMultiplier=2");
    EXPECT_EQ(shop.Profit(), Cash(150) + XP(15));
    // Doubled by the server, three quarters make 150 cash, above the base of 100, so the profit
    // counts as maxed with a job still open.
    EXPECT_TRUE(shop.IsProfitMaxed(shop.Profit()));
}

TEST_F(TownLifeTest, AProfitCycleGoesOnWhileTheGameIsClosed) {
    MTRCommercialBuilding& farm = StartWithFarm();
    AwaitProfit(farm);
    const Currencies profit = Collect(farm);
    EXPECT_EQ(profit, farm.baseProfitCurrencies);
    // Kept as plain values, since `farm` refers to a building that the restart below replaces.
    const int cycle = farm.profitTime;
    const double collectedAt = Timing::time();

    RestartCity(1);
    EXPECT_NEAR(At<MTRCommercialBuilding>(FarmCell)->ProfitTimeLeft(), collectedAt + cycle - Timing::time(), 1);
    // Ten cycles away still yield a single profit: the next cycle does not begin until the waiting
    // one is collected.
    RestartCity(10 * cycle);
    EXPECT_EQ(Collect(*At<MTRCommercialBuilding>(FarmCell)), profit);
}

TEST_F(TownLifeTest, AnUpgradeTakesAWaitingProfitsIconAndTimeAway) {
    MTRCommercialBuilding& farm = StartWithFarm();
    AwaitProfit(farm);
    ASSERT_TRUE(farm.StartUpgrade());

    const StoredDictionary stored = Storage::Get(StorageLifecycle::Game).GetDictionary("Tile(40,69)");
    // The stored time has already moved past the upgrade while it still runs, by the upgrade's
    // length and a full cycle, so the profit that was waiting is given up.
    EXPECT_NEAR(stored.Get("profitTimestamp", 0.0), Timing::UtcNow() + farm.UpgradeTime() + 1 + farm.profitTime, 0.01);
    farm.ClickHandler(farm.Object());
    game->Wait(0.5);
    EXPECT_TRUE(game->Shows("Upgrading to level 1"));

    // The next cycle is counted from the upgrade's end.
    game->Skip(farm.UpgradeTimeLeft() + 10);
    // The clock now stands 10 seconds past the upgrade's end, and these 10 seconds already count
    // towards the new cycle.
    RunFrames();
    EXPECT_EQ(IconOver(farm), "");
    EXPECT_EQ(farm.ProfitTimeLeft(), farm.profitTime - 10);
}

TEST_F(TownLifeTest, AnUpgradeThatWouldEndDuringDemolitionAddsNothingBack) {
    StartWithFarm();
    Build("post_office", {44, 69});
    City().GiveCurrencies(Cash(1'000'000));
    for (GridIndex cell : {FarmCell, {34, 64}, {34, 69}, {44, 69}}) {
        ASSERT_TRUE(At(cell)->StartUpgrade());
        // Set before demolition starts and far longer than the skip below, so that the buildings
        // are still being torn down at the 50,000 seconds when the totals are read.
        At(cell)->demolishTime = 100'000;
        At(cell)->StartDemolishing();
    }
    game->Skip(50'000);
    RunFrames(2);

    for (const char* total : {"Housing", "Population", "Jobs", "Employees", "Power", "PowerNeeded"})
        EXPECT_EQ(City().Get(total, -1), 0) << total;
    EXPECT_EQ(City().Happiness(), 20);
}

// Takes the address of the caller's pointer, because the routine is started before the tile
// exists. The pointer is read only on resuming, so by then it must be set and its variable still
// alive.
Routine RemovesAt(double time, GridTile** site) {
    co_yield time;
    MTRGameStats::Instance()->builder->DestroyTile(*site);
}

TEST_F(TownLifeTest, APlantRemovedInThePassInWhichItsConstructionEndsAddsNoPower) {
    StartCity();
    const Template source = Custom(BuildingKind::Power, [](CatalogueEntry& plant) {
        plant.constructionTime = 30;
        plant.basePowerProduction = 24;
    });
    // Due just before the plant's construction ends, in the same pass.
    GridTile* site = nullptr;
    // Due at 29.999 seconds against the plant's 30. The first skip stops short of both and the
    // second jumps over both, so a single pass finds them due, the removal first.
    Kestrel::Scheduling::Scheduler::Instance()->StartRoutine(RemovesAt(Timing::time() + 29.999, &site));
    Rules().BeginBuild(source, GridIndex(32, 70));
    site = Rules().FinishBuild();
    ASSERT_NE(site, nullptr);
    game->Skip(29.5);
    RunFrames(3);
    game->Skip(1);
    RunFrames(3);
    EXPECT_EQ(Grid().TileAt({32, 70}), nullptr);
    ExpectTotalsToAgreeWithBuildings();
    EXPECT_EQ(TakeLogged("that has been destroyed."), 3) << "its construction, ended unrun";
}

} // namespace
} // namespace Testing
