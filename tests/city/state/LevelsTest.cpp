#include "city/CityTest.h"
#include "city/scenery/MTRScenery.h"

namespace Testing {
namespace {

class LevelsTest : public CityTest {
protected:
    /// With exactly the XP that it takes, so that nothing is damped. Gives what the level paid.
    static Currencies LevelUp() {
        const int level = City().Level();
        const std::int64_t threshold = level < 100 ? City().Levels[level].XP : City().XPNeededForGeneratedLevel(level);
        City().GiveCurrencies(XP(threshold - Has("XP") - 1));
        const Currencies before = City().Balance();
        City().GiveCurrencies(XP(1));
        EXPECT_EQ(City().Level(), level + 1);
        return City().Balance() - before - XP(1);
    }
};

TEST_F(LevelsTest, AFifthOfSurplusXPIsKeptAndMayStillPassSeveralLevels) {
    StartCity();
    EXPECT_EQ(City().Level(), 1);
    EXPECT_EQ(City().Happiness(), 20);

    City().EarnCurrencies(XP(1200));
    EXPECT_EQ(Has("XP"), 400);
    EXPECT_EQ(City().Level(), 2);
    EXPECT_FLOAT_EQ(City().LevelProgress(), 200.f / 230);
    EXPECT_EQ(City().CurrenciesEarned(), XP(1200));

    // 430 + 3000 / 5 passes 690 and 980 too.
    City().EarnCurrencies(XP(3030));
    EXPECT_EQ(Has("XP"), 1030);
    EXPECT_EQ(City().Level(), 5);

    // Only a change of XP is looked at, however far the stored XP has passed the threshold.
    City().SetValue(MTRGameState::BalanceKey, City().Balance() + XP(100000));
    City().GiveCurrencies(Cash(1) + Gold(1));
    EXPECT_EQ(City().Level(), 5);
    City().GiveCurrencies(XP(1));
    EXPECT_GT(City().Level(), 5);
}

TEST_F(LevelsTest, RewardsGrowEveryFiveLevelsAndMakeUpForLevelsWithoutABuilding) {
    StartCity();
    for (int level = 2; level <= 100; ++level) {
        const bool unlocks = std::ranges::any_of(Stats().AllBuildings(),
                                                 [&](const MTRBuilding* offer) { return offer->unlockLevel == level; });
        EXPECT_EQ(LevelUp(), Cash(20000 + 5000 * (level / 5)) + Gold(unlocks || level == 100 ? 1 : 4)) << level;
    }
    for (int level = 101; level <= 110; ++level) {
        const Decimal gold = LevelUp().GetValue("Gold");
        EXPECT_TRUE(level == 105 ? gold == 10 : level == 110 ? gold == 20 : gold >= 2 && gold <= 5) << level;
    }
    EXPECT_EQ(Has("XP"), City().Levels.back().XP + 10 * 50000);
}

TEST_F(LevelsTest, FromLevelThirteenAStepGrowsWithTheIncomeOfThatMomentAndIsThenFixed) {
    StartCity();
    const auto oneXPAMinute = [](CatalogueEntry& shop) {
        shop.profitTime = 600;
        shop.baseProfitCurrencies = Cash(1) + XP(10);
    };
    Rules().BeginBuild(Custom(BuildingKind::Commercial, oneXPAMinute), GridIndex(40, 70));
    GridTile* shop = Rules().FinishBuild();
    while (City().Level() < 13)
        LevelUp();
    Rules().DestroyTile(shop);
    RestartCity();

    EXPECT_EQ(City().Levels[12].XP - City().Levels[11].XP, 688);
    // 783 + 1 × 13 × (0.1 + 0.175 × 13) = 813.875
    EXPECT_EQ(City().Levels[13].XP - City().Levels[12].XP, 813);
}

TEST_F(LevelsTest, APriceAboveTheBalanceTakesNothing) {
    StartCity();
    const Currencies balance = City().Balance();
    int purchases = 0;
    const PurchaseCallback count = [&](bool success, const Currencies&) { purchases += success; };

    EXPECT_FALSE(City().SpendCurrencies(balance + Cash(1), true, count));
    EXPECT_EQ(City().Balance(), balance);
    EXPECT_TRUE(City().CurrenciesSpent().IsEmpty());
    EXPECT_TRUE(City().SpendCurrencies(balance, true, count));
    EXPECT_EQ(City().CurrenciesSpent(), balance);
    EXPECT_EQ(purchases, 1);
}

TEST_F(LevelsTest, TheStartRepairsTotalsButOnlyEverRaisesHappiness) {
    StartCity();
    Build("cottage", {40, 70});
    Build("windmill", {44, 70});
    const int power = City().Power();
    City().AddHousing(7);
    City().AddJobs(3);
    City().AddPowerProduction(-5);
    City().AddHappiness(100);
    const int happiness = City().Happiness();

    Restart();
    StartOnIsland();
    EXPECT_EQ(TakeLogged("gamestate values changed"), 3);
    EXPECT_EQ(City().Housing(), 6);
    EXPECT_EQ(City().Jobs(), 0);
    EXPECT_EQ(City().Power(), power);
    EXPECT_EQ(City().Happiness(), happiness);
}

TEST_F(LevelsTest, CountsIgnoreMovesPreviewsAndTilesThatWereNeverCounted) {
    StartCity();
    MTRBuilding& house = Build("bungalow", {40, 70});
    Rules().BeginMove(house.Object());
    Rules().UpdateBuild(GridIndex(44, 70));
    Rules().FinishBuild();
    Rules().BeginBuild(house.Template());
    Rules().CancelBuild();
    EXPECT_FALSE(Rules().BuildAt(house.Template(), {44, 70}, false, false));
    // On locked land: a rock, and the sign that goes with the purchase.
    Rules().DestroyTile(SceneObject::FindAll<MTRScenery>().back()->Tile());
    UnlockLandAt({45, 55});

    EXPECT_EQ(Stats().NumberOf("bungalow"), 1);
    EXPECT_EQ(Stats().NumberOfUsedElements, 2);
    EXPECT_EQ(Stats().NumberOfUnlockedElements, 500);
    Rules().DestroyTile(house.Tile());
    EXPECT_EQ(Stats().NumberOf("bungalow"), 0);
    EXPECT_EQ(Stats().NumberOfUsedElements, 0);
}

} // namespace
} // namespace Testing
