/*
 * Drives the game clock and the real one apart to check what a city gains from time warps and
 * absences, what survives a kill, and what the server's answers deliver. Lead() is the distance
 * between the two clocks, so time that passes on both cancels out. StayAway() is the change in
 * gold over a pause, a skip and a return. The absences run in a fixed order, because a payment
 * raises the length that the next one takes.
 */
#include "city/CityTest.h"
#include "city/buildings/MTRCommercialBuilding.h"
#include "core/scheduling/Timing.h"
#include "engine/text/Localization.h"
#include "life/settings/MTRSettings.h"
#include "online/web/MTRWebService.h"

namespace Testing {
namespace {

constexpr double Day = 86400;

class AwayTest : public CityTest {
protected:
    /// What the game clock has gained on the real one.
    static double Lead() { return Timing::time() - Timing::UtcNow(); }

    /// The gold that coming back pays.
    Decimal StayAway(double days) {
        const Decimal before = Has("Gold");
        // The whole skip falls between pause and resume, so the game sees one absence of that
        // length.
        Controller().OnAppPause(true);
        game->Skip(days * Day);
        Controller().OnAppPause(false);
        ClosePopups();
        return Has("Gold") - before;
    }
};

TEST_F(AwayTest, ATimeWarpGivesItsSecondsAndItsRamps) {
    StartCity();
    for (const auto& [seconds, scale, text] : {std::tuple{1800, 100, "(30:00)"}, {5400, 1000, "(90:00)"}}) {
        const double start = Timing::time();
        Controller().StartSpeedup(seconds);
        // A second request during a warp must not add to the first: the clock gains more than
        // 1,800 seconds but less than 1,800 + 100 / 4 = 1,825, not 3,600.
        Controller().StartSpeedup(seconds);
        game->Wait(1);
        EXPECT_EQ(Timing::scale(), scale);
        game->WaitUntil([] { return !Controller().IsTimeSpeedupActive(); }, "the end of the warp");

        EXPECT_EQ(Timing::scale(), 1);
        EXPECT_GT(Timing::time() - start, seconds);
        EXPECT_LT(Timing::time() - start, seconds + scale / 4);
        game->Wait(0.5);
        EXPECT_TRUE(game->Shows(text));
        ClosePopups();
    }
}

TEST_F(AwayTest, AWarpLeftInTheBackgroundOrQuitGivesWhatWasBoughtAndNoMore) {
    StartCity();
    const auto& shop = Build<MTRCommercialBuilding>("world_bank", {40, 70});
    const double profitDue = Timing::time() + shop.ProfitTimeLeft();
    for (const bool quit : {false, true}) {
        const double lead = Lead();
        Controller().StartSpeedup(3600);
        game->Wait(1.5);
        if (quit) {
            RestartCity(600);
        } else {
            game->SetPaused(true);
            game->Skip(600);
            game->SetPaused(false);
            game->Wait(10);
        }
        // Allows 3,600 to 3,800 seconds, so a warp cut short still gives at least what was bought.
        EXPECT_NEAR(Lead() - lead, 3600 + 100, 100);
        EXPECT_FALSE(Controller().IsTimeSpeedupActive());
    }
    EXPECT_NEAR(At<MTRCommercialBuilding>({40, 70})->ProfitTimeLeft(), profitDue - Timing::time(), 2);
}

TEST_F(AwayTest, AWarpGainsNothingFromAFrameThatTakesAnHour) {
    StartCity();
    for (const double secondsIntoWarp : {0.5, 2.0}) {
        const double lead = Lead();
        Controller().StartSpeedup(3600);
        game->Wait(secondsIntoWarp);
        game->Skip(3600);
        game->Wait(6);
        EXPECT_FALSE(Controller().IsTimeSpeedupActive());
        // The hour itself passes on both clocks. Multiplied by the warp's scale it would push the
        // lead far past the 3,850 allowed here.
        EXPECT_NEAR(Lead() - lead, 3600 + 125, 125);
    }
}

TEST_F(AwayTest, ComingBackPaysAfterEverLongerAbsences) {
    StartCity();
    // Two absences of 2 days do not add up to one of 4. Once 3.1 days have paid, 6.9 are too few
    // and 7.1 are enough.
    for (const auto& [days, gold] : {std::pair{2.0, 0}, {2.0, 0}, {3.1, 1}, {6.9, 0}, {7.1, 1}, {14.1, 1}})
        EXPECT_EQ(StayAway(days), gold) << days;
    MTRSettings::Instance().SetNotificationsEnabled(false);
    // An absence without notifications pays nothing and does not use up the reward, which the next
    // 31 days still bring.
    EXPECT_EQ(StayAway(31), 0);
    MTRSettings::Instance().SetNotificationsEnabled(true);
    EXPECT_EQ(StayAway(31), 1);
    EXPECT_EQ(StayAway(99), 0);
}

TEST_F(AwayTest, FiveShopsAreWorthAReminder) {
    StartCity();
    const Template shop = Custom(BuildingKind::Commercial, [](CatalogueEntry& entry) { entry.profitTime = 1000; });
    for (int u = 32; u < 37; ++u) {
        EXPECT_TRUE(Controller().GetNotifications().empty());
        Build(shop, {u, 70});
    }
    const auto reminders = Controller().GetNotifications();
    ASSERT_EQ(reminders.size(), 1u);
    // The profit time of 1,000 seconds and 60 more. Up to four shops gave no reminder.
    EXPECT_EQ(reminders[0].Seconds, 1060);
}

TEST_F(AwayTest, ACrashLosesAtMostAMinute) {
    StartCity();
    Build("cottage", {40, 70});
    game->Wait(61, 0.25);
    Kill();
    StartOnIsland();
    EXPECT_TRUE(At({40, 70}));
}

TEST_F(AwayTest, TheServerDeliversOnceAndOffersAnUpdateEveryTwoDays) {
    StartCity();
    const auto pull = [&](const std::string& answer) {
        ClosePopups();
        MTRWebService::Instance()->HandlePullResponse(answer);
        MTRWebService::Instance()->PullRequestCompleted();
        game->Wait(0.5);
    };
    pull("undelivered=XP30");
    EXPECT_TRUE(game->Shows("30 XP"));
    pull("undelivered=C500,XP20");
    pull("");
    // 30 + 20 XP: the first delivery is not repeated by the later answers.
    EXPECT_EQ(City().CurrenciesEarned(), Cash(500) + XP(50));

    // The days add up from the first offer: 1.9 is too early, 1.9 + 0.2 = 2.1 is enough, so the
    // answer held back in between does not start the two days again.
    for (const auto& [days, offered] : {std::pair{0.0, true}, {1.9, false}, {0.2, true}}) {
        game->Skip(days * Day);
        pull("update_available=true");
        EXPECT_EQ(game->Shows(Localization::Get("update_available")), offered) << days;
    }
}

} // namespace
} // namespace Testing
