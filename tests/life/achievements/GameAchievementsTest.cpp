/*
 * Checks the achievement ladders as plain data, then the manager in a running game. The game tests
 * change a counter, the minutes played or the date, and read the effect from the balance, the
 * level or the window shown. Balances are compared as differences, so what the player starts with
 * does not matter.
 */
#include "city/state/MTRGameState.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "life/achievements/AchievementLadders.h"
#include "life/achievements/MTRAchievementManager.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "services/ads/CrashWatchingVideoManager.h"
#include "support/drive/GameTest.h"

namespace MTR {
namespace {

TEST(AchievementLaddersTest, HaveTheirLengthsAndRiseAllTheWay) {
    using enum AchievementType;
    const struct {
        AchievementType type;
        std::size_t levels;
        int top;
    } ladders[] = {{CitizenGifts, 2012, 100000}, {CitizenSmiles, 2012, 100000}, {ChristmasGifts, 6, 250},
                   {MinutesPlayed, 84, 5040},    {Population, 101, 50000},      {Employees, 101, 50000},
                   {Upgrades, 157, 10000},       {Buildings, 223, 14900},       {Speedups, 227, 14900},
                   {Expansions, 50, 100},        {Remove_Rocks, 205, 9950},     {Upgrades_Level10, 104, 4950},
                   {WatchVideoAds, 1, 1},        {InviteFriends, 149, 395}};
    for (const auto& [type, levels, top] : ladders) {
        SCOPED_TRACE(KeyOf(type));
        const std::vector<AchievementLevel> ladder = LadderOf(type, true);
        ASSERT_EQ(ladder.size(), levels);
        EXPECT_EQ(ladder.back().Value, top);
        // Looks for a neighbour that is not larger than the one before it. Finding none means the
        // values rise strictly, without duplicates.
        EXPECT_EQ(std::ranges::adjacent_find(ladder, std::greater_equal(), &AchievementLevel::Value), ladder.end());
    }
    // The flag changes the reward: the same fourth level pays 1 Gold with it and 2 without.
    EXPECT_EQ(LadderOf(Buildings, true)[3].Reward, Currencies("Gold", 1));
    EXPECT_EQ(LadderOf(Buildings, false)[3].Reward, Currencies("Gold", 2));
}

class GameAchievementsTest : public Testing::GameTest {
protected:
    GameAchievementsTest() {
        StartOnIsland();
        // Ends the tutorial before a test's own steps begin.
        SceneObject::FindAll<MTRTutorialManager>().at(0)->QuitTutorial();
    }

    static MTRAchievementManager& Manager() { return *SceneObject::FindAll<MTRAchievementManager>().at(0); }
    static Decimal Owned(const char* currency) { return MTRGameState::Instance()->Balance().GetValue(currency); }
};

TEST_F(GameAchievementsTest, TwoLevelsAtOncePayBothAndAreShownInOrder) {
    const Decimal cash = Owned("Cash");
    // One jump to 20 passes the levels at 10 and 20, and the difference is the sum of both
    // rewards.
    Manager().Upgrades().Set(20);
    EXPECT_EQ(Owned("Cash") - cash, Decimal(17500));

    for (const int target : {10, 20}) {
        game->Wait(1);
        EXPECT_TRUE(game->Shows(Format(Localization::Get("achievement_Upgrades$n"), target))) << target;
        // Closes the window for 10, so that the one for 20 can follow.
        game->Press(Key::Escape);
    }
    Restart();
    StartOnIsland();
    EXPECT_EQ(Manager().Upgrades().Level(), 2);
    // The level survives the restart, and loading it must not pay the rewards again.
    EXPECT_EQ(Owned("Cash") - cash, Decimal(17500));
}

TEST_F(GameAchievementsTest, SomeCountOnlyAtTheirTime) {
    // Active from a full hour to five minutes past it: 60 and 65 count, 59 and 66 do not. The 3
    // shows that the first minutes of play are excluded.
    for (const auto& [minutes, active] :
         {std::pair{3, false}, {59, false}, {60, true}, {65, true}, {66, false}, {120, true}}) {
        MTRGameState::Instance()->SetTotalMinutesPlayed(minutes);
        EXPECT_EQ(Manager().CitizenGifts().IsActive(), active) << minutes;
    }
    EXPECT_TRUE(Manager().Expansions().IsActive());
    EXPECT_FALSE(Manager().InviteFriends().IsActive());
    EXPECT_FALSE(Manager().ChristmasGifts().IsActive());
    game->SetDate("2025-12-24T12:00:00Z");
    EXPECT_TRUE(Manager().ChristmasGifts().IsActive());
}

TEST_F(GameAchievementsTest, EachWholeVideoPaysOneGoldUnlessItWasForASpeedUp) {
    // Returns just the Gold this one video added.
    const auto goldForVideo = [](bool fullView) {
        const Decimal before = Owned("Gold");
        CrashWatchingVideoManager::Instance().VideoWatchedEvent(fullView, "");
        return (Owned("Gold") - before).ToInt();
    };
    EXPECT_EQ(goldForVideo(false), 0);
    EXPECT_EQ(goldForVideo(true), 1);
    Manager().UnregisterVideoWatchedEvent();
    EXPECT_EQ(goldForVideo(true), 0);
    Manager().RegisterVideoWatchedEvent();
    // Registering twice must not pay twice: the next video still adds 1.
    Manager().RegisterVideoWatchedEvent();
    EXPECT_EQ(goldForVideo(true), 1);
}

} // namespace
} // namespace MTR
