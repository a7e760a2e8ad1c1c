#include "city/CityTest.h"
#include "city/scenery/MTRScenery.h"
#include "engine/base/Random.h"
#include "platform/AndroidBridge.h"
#include "ui/popups/PopupManager.h"

#include <cmath>
#include <map>

namespace Testing {
namespace {

class LevelsTest : public CityTest {
protected:
    /// The XP it takes to leave the level.
    static std::int64_t Threshold(int level) {
        return level < 100 ? City().Levels[level].XP : City().XPNeededForGeneratedLevel(level);
    }

    /// With exactly the XP that it takes, so that nothing is damped. Gives what the level paid.
    static std::vector<std::int64_t> Thresholds() {
        std::vector<std::int64_t> thresholds;
        for (const LevelDefinition& level : City().Levels)
            thresholds.push_back(level.XP);
        return thresholds;
    }

    static Currencies LevelUp() {
        const int level = City().Level();
        const std::int64_t threshold = Threshold(level);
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

/// What the player was told of a gain: the analytics of each level-up, and the level-up popups that opened.
struct Announcements {
    /// "Level n" of each level-up's figures.
    std::vector<std::string> levelUps;
    /// The figures of each level-up, "label: value", by its "Level n".
    std::map<std::string, std::vector<std::string>> figures;
    /// "XP Level n" of each gold reward, with its gold.
    std::vector<std::string> rewardedLevels;
    std::int64_t rewardedGold = 0;
    int popups = 0;
};

/// Earns it on the HUD, then closes popups one at a time, each opening the next waiting one; enough to show that far
/// too many wait without closing them all.
Announcements EarnOnTheHud(const Currencies& amount) {
    constexpr int MostPopupsClosed = 20;
    Announcements told;
    Trackable listener;
    AndroidBridge::Current().Called.Add(&listener, [&](const BridgeCall& call) {
        if (call.member == "sendView" && call.Argument<std::string>(0) == "LevelUp")
            ++told.popups;
        if (call.member != "sendEvent")
            return;
        if (call.Argument<std::string>(0) == "Level up") {
            const std::string level = call.Argument<std::string>(1);
            if (call.Argument<std::string>(2) == "Jobs")
                told.levelUps.push_back(level);
            told.figures[level].push_back(call.Argument<std::string>(2) + ": " +
                                          std::to_string(call.Argument<std::int64_t>(3)));
        }
        if (call.Argument<std::string>(1) == "Uplevelling") {
            told.rewardedLevels.push_back(call.Argument<std::string>(2));
            told.rewardedGold += call.Argument<std::int64_t>(3);
        }
    });
    EXPECT_TRUE(PopupManager::Instance()->PopupsMayOpen());
    MTRGameState::Instance()->EarnCurrencies(amount);
    for (int closed = 0; closed < MostPopupsClosed && PopupManager::Instance()->PopupIsOpen(); ++closed)
        PopupManager::Instance()->CloseRecursive(false);
    return told;
}

/// What a level-up reports of the city, read from the city as it is now.
std::vector<std::string> FiguresOfTheCity() {
    MTRGameState& city = *MTRGameState::Instance();
    const std::pair<const char*, std::int64_t> figures[] = {
        {"Cash profit per hour", city.CalculateProfitPerHour().GetValue("Cash").ToInt64()},
        {"Expansions purchased", MTRGameStats::Instance()->expansions->UnlockedBlocks()},
        {"Population", city.Population()},
        {"Happiness", city.Happiness()},
        {"Jobs", city.Jobs()},
        {"Minutes played", city.TotalMinutesPlayed()},
    };
    std::vector<std::string> lines;
    for (const auto& [label, value] : figures)
        lines.push_back(std::string(label) + ": " + std::to_string(value));
    return lines;
}

/// Of a gain from `from` to `reached`: the first few levels one by one, and the last.
std::vector<std::string> AnnouncedLevels(int from, int reached) {
    constexpr std::size_t MostAnnounced = 5;
    std::vector<std::string> levels;
    for (int level = from + 1; level <= reached; ++level)
        if (levels.size() + 1 < MostAnnounced || level == reached)
            levels.push_back(std::to_string(level));
    return levels;
}

/// Checks what the player was told of a gain from `from`: the first four levels and the last, each with its popup,
/// its gold and the figures of the city as it is.
void ExpectAnnounced(const Announcements& told, int from, const Currencies& paid) {
    std::vector<std::string> levelUps;
    std::vector<std::string> rewardedLevels;
    for (const std::string& level : AnnouncedLevels(from, MTRGameState::Instance()->Level())) {
        levelUps.push_back("Level " + level);
        rewardedLevels.push_back("XP Level " + level);
        EXPECT_EQ(told.figures.at("Level " + level), FiguresOfTheCity()) << level;
    }
    EXPECT_EQ(told.levelUps, levelUps);
    EXPECT_EQ(told.rewardedLevels, rewardedLevels);
    EXPECT_EQ(told.popups, int(levelUps.size()));
    EXPECT_EQ(paid.GetValue("Gold"), told.rewardedGold);
}

/// Chance fixed, so that each draw of a reward gives the same amount, however many numbers it takes.
struct Chance {
    const char* what;
    std::uint64_t bits;
};
constexpr Chance Least = {"each draw its least", 0};
constexpr Chance Most = {"each draw its most", ~std::uint64_t(0)};
/// Between the two, so that a draw's bits differ: of each pair the lower alone.
constexpr Chance OneAboveTheLeast = {"each draw one above its least", 0x5555'5555'5555'5555};

/// Two cities from the same files and seed: one gains through many levels at once, the other through the same levels
/// one at a time, each gain just the XP that its level takes, and then the XP that the first was left with. They are
/// paid the same in every currency, with chance fixed, work out the same thresholds, and the first is told of only a
/// few of its levels.
TEST_F(LevelsTest, AGainThroughManyLevelsIsAnnouncedAFewTimesAndPaidInFull) {
    struct Case {
        const char* what;
        int level;
        Decimal gain;
        int leastPassed;
    };
    const Case cases[] = {
        {"three levels at once", 1, 2700, 3},
        {"through levels whose steps grow with the income", 10, 1'000'000, 20},
        {"across the end of the table", 95, 20'000'000, 30},
    };
    StartCity();
    // An income of XP, so that the steps from level 13 on grow with it, and of cash, which the level-ups report.
    Build("vegetable_farm", {40, 70});
    ASSERT_GT(City().CalculateProfitPerHour().GetValue("XP"), 0);
    for (const Case& at : cases) {
        while (City().Level() < at.level)
            LevelUp();
        ClosePopups();
        RestartAndKeepCity();
        for (const Chance& chance : {Least, Most, OneAboveTheLeast}) {
            SCOPED_TRACE(std::string(at.what) + ", " + chance.what);
            if (chance.bits != Least.bits)
                StartKeptCity();
            ASSERT_EQ(City().Level(), at.level);
            const Currencies before = City().Balance();

            Random::DrawFrom([bits = chance.bits] { return bits; });
            const Announcements told = EarnOnTheHud(XP(at.gain));
            Random::DrawFrom({});
            const int reached = City().Level();
            const Currencies atOnce = City().Balance();
            const std::vector<std::int64_t> thresholds = Thresholds();
            ASSERT_GE(reached, at.level + at.leastPassed);
            EXPECT_LT(Has("XP"), Threshold(reached));
            EXPECT_GE(Has("XP"), Threshold(reached - 1));
            ExpectAnnounced(told, at.level, atOnce - before);
            ASSERT_GT(City().CalculateProfitPerHour().GetValue("XP"), 0);
            RestartCity();
            EXPECT_EQ(City().Level(), reached);
            EXPECT_EQ(City().Balance(), atOnce);

            StartKeptCity();
            Random::DrawFrom([bits = chance.bits] { return bits; });
            Announcements toldOneByOne;
            while (City().Level() < reached) {
                Announcements step = EarnOnTheHud(XP(Threshold(City().Level()) - Has("XP")));
                toldOneByOne.figures.merge(step.figures);
                ClosePopups();
            }
            City().EarnCurrencies(XP(atOnce.GetValue("XP") - Has("XP")));
            Random::DrawFrom({});
            EXPECT_EQ(City().Level(), reached);
            for (const char* currency : {"Cash", "Gold", "XP"})
                EXPECT_EQ(Has(currency), atOnce.GetValue(currency)) << currency;
            EXPECT_EQ(Thresholds(), thresholds);
            for (const auto& [level, figures] : told.figures)
                EXPECT_EQ(toldOneByOne.figures[level], figures) << level;
        }
    }
}

/// XP far beyond the level, which takes the city as far as a load takes it: told of a few levels, paid the gold of
/// every level past the table, each of their draws as fair as one of its own, and loaded again as it was saved.
TEST_F(LevelsTest, XPFarAboveTheLevelIsRaisedAsFarAsALoadTakesAndDrawsFairGold) {
    struct Case {
        const char* what;
        int level;
        Decimal xp;
    };
    const Case cases[] = {
        {"XP far above the level", 5, 1'000'000'000'000'000},
        {"XP at the bound", 5, MTRGameState::MostOfACurrency},
        {"the highest level", MTRGameState::HighestLevel, MTRGameState::MostOfACurrency},
    };
    StartCity();
    for (const Case& at : cases) {
        SCOPED_TRACE(at.what);
        City().SetLevel(at.level);
        Currencies balance = City().Balance();
        balance.SetValue("XP", at.xp);
        City().SetValue(MTRGameState::BalanceKey, balance);
        RestartAndKeepCity();
        const Currencies before = City().Balance();

        // The gold of the levels that draw theirs, with chance as it comes and with each draw its least and its most.
        std::vector<Decimal> gold;
        for (const std::optional<Chance> chance :
             {std::optional<Chance>(), std::optional(Least), std::optional(Most)}) {
            if (chance) {
                StartKeptCity();
                Random::DrawFrom([bits = chance->bits] { return bits; });
            }
            ASSERT_EQ(City().Level(), at.level);
            const Announcements told = EarnOnTheHud(XP(10));
            Random::DrawFrom({});
            const int reached = City().Level();
            EXPECT_TRUE(reached == MTRGameState::HighestLevel || Has("XP") < Threshold(reached)) << reached;
            EXPECT_GE(Has("XP"), Threshold(reached - 1)) << reached;
            ExpectAnnounced(told, at.level, City().Balance() - before);
            gold.push_back(Has("Gold"));
            if (!chance) {
                const Currencies saved = City().Balance();
                RestartCity();
                EXPECT_EQ(City().Level(), reached);
                EXPECT_EQ(City().Balance(), saved);
            }
        }
        // A draw gives 2 to 5, with a variance of 1.25.
        const double draws = ((gold[2] - gold[1]) / 3).ToDouble();
        const double drawn = (gold[0] - gold[1]).ToDouble() + 2 * draws;
        EXPECT_GE(drawn, 2 * draws);
        EXPECT_LE(drawn, 5 * draws);
        EXPECT_NEAR(drawn, 3.5 * draws, 6 * std::sqrt(1.25 * draws) + 1);
        if (at.level < MTRGameState::HighestLevel) {
            EXPECT_GT(draws, 100'000);
        }
    }
}

/// Thresholds that no city reaches, stored for levels that a gain passes: the balance stays one that loads, and the
/// levels follow the thresholds worked out afresh.
TEST_F(LevelsTest, ThresholdsBeyondAnyBalanceAreWorkedOutAfresh) {
    struct Case {
        const char* what;
        int level;
        std::int64_t threshold;
    };
    const Case cases[] = {
        {"below zero", 5, -MTRGameState::MostOfACurrency.ToInt64()},
        {"above the most XP there is", 5, MTRGameState::MostOfACurrency.ToInt64() + 1},
        {"at the end of the table, where later thresholds add to it", 100, std::numeric_limits<std::int64_t>::max()},
    };
    StartCity();
    for (const Case& at : cases) {
        SCOPED_TRACE(at.what);
        City().SetLevel(at.level);
        Currencies balance = City().Balance();
        balance.SetValue("XP", 1000);
        City().SetValue(MTRGameState::BalanceKey, balance);
        StoredArray thresholds = City().GetValue(MTRGameState::RequiredXPValuesKey).As<StoredArray>();
        thresholds.Items()[std::min(at.level, 99)] = at.threshold;
        RestartCity();
        EXPECT_GE(TakeLogged("Unable to load dictionary"), 1);
        ASSERT_EQ(City().Level(), at.level);

        City().EarnCurrencies(XP(10));
        EXPECT_LE(City().Level(), at.level + 1);
        EXPECT_GE(Has("XP"), 0);
        const Currencies saved = City().Balance();
        const int level = City().Level();
        RestartCity();
        EXPECT_EQ(TakeLogged("Unable to load dictionary"), 0);
        EXPECT_EQ(City().Level(), level);
        EXPECT_EQ(City().Balance(), saved);
    }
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
    // The next gain reads the income afresh, which the shop took with it.
    Rules().DestroyTile(shop);
    LevelUp();
    RestartCity();

    EXPECT_EQ(City().Levels[12].XP - City().Levels[11].XP, 688);
    // 783 + 1 × 13 × (0.1 + 0.175 × 13) = 813.875
    EXPECT_EQ(City().Levels[13].XP - City().Levels[12].XP, 813);
    EXPECT_EQ(City().Levels[14].XP - City().Levels[13].XP, 884);
}

TEST_F(LevelsTest, AStepOfAnyIncomeKeepsTheThresholdWithinWhatABalanceHolds) {
    StartCity();
    const auto boundlessXP = [](CatalogueEntry& shop) {
        shop.profitTime = 1;
        shop.baseProfitCurrencies = Cash(1) + XP(MTRGameState::MostOfACurrency);
    };
    Rules().BeginBuild(Custom(BuildingKind::Commercial, boundlessXP), GridIndex(40, 70));
    Rules().FinishBuild();
    while (City().Level() < 13)
        LevelUp();
    EXPECT_EQ(City().Levels[13].XP, MTRGameState::MostOfACurrency.ToInt64());
    RestartCity();
    EXPECT_EQ(TakeLogged("Unable to load dictionary"), 0);
    EXPECT_EQ(City().Level(), 13);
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
