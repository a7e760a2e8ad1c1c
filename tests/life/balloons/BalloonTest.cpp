/*
 * Makes the feedback manager show a chosen kind of speech balloon over a vehicle, taps it and
 * checks the reward, popup or shop that follows. Allow sets the cool-downs so that one kind can be
 * picked, WaitForBalloon runs the game until its mission is the only one, TapBalloon ends that
 * mission and Accept confirms the popup it opened. The kinds belong to the manager's singleton, so
 * a cool-down changed by a test stays changed for its later steps. After a restart the town helper
 * has to be made anew for the island.
 */
#include "city/buildings/MTRBuilding.h"
#include "city/state/MTRGameState.h"
#include "core/storage/Storage.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "life/achievements/MTRAchievementManager.h"
#include "life/balloons/MTRFeedbackManager.h"
#include "life/sales/MTRSaleManager.h"
#include "support/drive/GameTest.h"
#include "support/drive/Town.h"
#include "ui/building/BuildingPopupState.h"
#include "ui/popups/FindOnIsland.h"
#include "ui/popups/PopupManager.h"
#include "ui/progress/RoadSelectionPopup.h"
#include "world/vehicles/Vehicle.h"

namespace MTR {
namespace {

/// Past every first cool-down, and not the time for gifts.
constexpr int SettledMinutes = 70;
// Just inside the ring, beside its road cells (33, 62) and (32, 63).
constexpr GridIndex HouseCell{33, 63};

/// A ring road with four cars, and nothing else.
class BalloonTest : public Testing::GameTest {
protected:
    BalloonTest() {
        StartOnIsland();
        town.emplace(*game);
        // Ending on the first cell closes the ring: 2 * (8 + 7) = 30 pieces. The test of the road
        // wish counts on this number.
        town->DrawWay("Road", {{32, 62}, {40, 62}, {40, 69}, {32, 69}, {32, 62}});
    }

    static MTRFeedbackManager& Manager() { return *MTRFeedbackManager::Instance(); }
    static MTRGameState& City() { return *MTRGameState::Instance(); }
    static MTRAchievementManager& Achievements() { return *FindOnIsland<MTRAchievementManager>(); }
    static FiniteStateMachine& Screens() { return *PopupManager::Instance()->fsm; }

    /// Leaves the picker one kind to choose, or none.
    void Allow(const MTRSpeechBalloon* only) {
        // The minutes must be set before the loop, because updateTimeLastShown records them. A
        // cool-down of 1000 then lasts until minute 1070, well past the minutes used here.
        City().SetTotalMinutesPlayed(SettledMinutes);
        for (MTRSpeechBalloon* balloon : Manager().AllMissions()) {
            balloon->updateTimeLastShown();
            // Only the cool-down after showing is set. A test that taps the same kind again must
            // clear coolDownAfterClick itself.
            balloon->coolDownAfterShow = balloon == only ? 0 : 1000;
        }
    }

    // Waits for exactly one running mission, of this very kind by address. Popups that opened
    // meanwhile are dismissed, so that the next tap reaches the balloon.
    void WaitForBalloon(const MTRSpeechBalloon& kind) {
        const auto shows = [&] {
            const auto& missions = Manager().RunningMissions();
            return missions.size() == 1 && missions.front()->Mission == &kind;
        };
        game->WaitUntil(shows, "the balloon");
        town->DismissPopups();
    }

    void TapBalloon() {
        game->Tap("MissionBalloon");
        // The mission has to end with the tap itself, so this is checked before any time passes.
        EXPECT_TRUE(Manager().RunningMissions().empty());
        game->Wait(0.5);
    }

    void ShowAndTap(MTRSpeechBalloon& kind) {
        Allow(&kind);
        WaitForBalloon(kind);
        TapBalloon();
        // Blocks all kinds again, so that no new balloon gets in the way while the caller looks at
        // the popup.
        Allow(nullptr);
    }

    // The key is looked up first, so a missing text is reported as such and not just as a popup
    // that fails to show.
    void Accept(const std::string& textKey) {
        EXPECT_TRUE(Localization::Exists(textKey));
        EXPECT_TRUE(game->Shows(Localization::Get(textKey)));
        game->Tap("GreenButton");
        game->Wait(1);
    }

    // Optional because it can only be made once the island is loaded, and is made again after a
    // restart.
    std::optional<Testing::Town> town;
};

TEST_F(BalloonTest, PresentsPayByLevelAndCountForTheirAchievements) {
    City().SetLevel(25);
    const auto earned = [&](MTRSpeechBalloon& kind, const char* currency) {
        Allow(&kind);
        WaitForBalloon(kind);
        // Read only after the balloon has appeared, so that what the city earns during the wait is
        // not counted as the present.
        const Decimal before = City().CurrenciesEarned().GetValue(currency);
        TapBalloon();
        return (City().CurrenciesEarned().GetValue(currency) - before).ToInt();
    };
    const int cash = earned(Manager().CashBalloon, "Cash"), xp = earned(Manager().XPBalloon, "XP");
    EXPECT_TRUE(cash >= 40 && cash <= 99) << cash;
    EXPECT_TRUE(xp >= 4 && xp <= 9) << xp;

    Allow(&Manager().SmileBalloon);
    City().SetMinutesPlayedInThisSession(1);
    City().SetHousing(100);
    City().SetHappiness(104);
    // With housing at 100, happiness of 104 is too little and 105 is enough.
    EXPECT_FALSE(Manager().SmileBalloon.IsAvailable());
    City().SetHappiness(105);
    ShowAndTap(Manager().SmileBalloon);
    EXPECT_EQ(Achievements().CitizenSmiles().Value(), 1);

    Allow(&Manager().CashBalloon);
    // Has to follow Allow, which puts the minutes back to 70. At minute 120 the gift balloon is
    // expected although Allow named the cash balloon.
    City().SetTotalMinutesPlayed(120);
    EXPECT_FALSE(Manager().CashBalloon.IsAvailable()) << "it is the time for gifts";
    WaitForBalloon(Manager().GiftBalloon);
    TapBalloon();
    EXPECT_EQ(Achievements().CitizenGifts().Value(), 1);
}

// Each case sets one total just below its threshold and then on it, so the threshold is the
// smallest value that brings the wish: for education, 400 does not and 401 does.
TEST_F(BalloonTest, EachShortageBringsItsWishWhichLeadsToTheShop) {
    MTRFeedbackManager& kinds = Manager();
    const struct {
        MTRSpeechBalloon& kind;
        const char* total;
        int threshold;
        const char* text;
        const char* shopTitle;
    } cases[] = {
        {kinds.CommunityBalloon, "Housing", 5, "feedback_build_community_buildings", "shop_community"},
        {kinds.ResidentialBalloon, "Jobs", 5, "feedback_build_residential_buildings", "shop_residential"},
        {kinds.UnemployedBalloon, "Population", 5, "feedback_build_commercial_buildings", "shop_commercial"},
        {kinds.FiredepartmentWantedBalloon, "Population", 1400, "feedback_firedepartment_needed",
         "feedback_firedepartments"},
        {kinds.HospitalWantedBalloon, "Population", 800, "feedback_hospitals_needed", "feedback_medical_care"},
        {kinds.PoliceWantedBalloon, "Population", 600, "feedback_policestations_needed", "feedback_crime_fighting"},
        {kinds.EducationBalloon, "Population", 401, "feedback_schools_needed", "feedback_education"},
    };
    Allow(&kinds.HospitalWantedBalloon);
    City().SetPopulation(800);
    EXPECT_FALSE(kinds.HospitalWantedBalloon.IsAvailable()) << "the player cannot build one yet";
    Allow(nullptr);

    // The thresholds for fire departments and schools are thus checked with one of each already
    // standing, those for hospitals and police with none placed.
    town->Place("fire_department", {34, 64});
    town->Place("school", {36, 64});
    // Lifts the limit seen above, where 800 people alone did not bring the wish for a hospital.
    City().SetLevel(30);
    for (const auto& [kind, total, threshold, text, shopTitle] : cases) {
        SCOPED_TRACE(text);
        // Clears what the previous case left, so that one total alone causes the wish.
        for (const char* key : {"Housing", "Jobs", "Population", "Happiness"})
            City().SetValue(key, 0);
        // Without this the wish could be unavailable because of its cool-down, and the check below
        // the threshold would prove nothing.
        Allow(&kind);
        City().SetValue(total, threshold - 1);
        EXPECT_FALSE(kind.IsAvailable());
        City().SetValue(total, threshold);
        ShowAndTap(kind);
        Accept(text);
        EXPECT_TRUE(game->Shows(Localization::Get(shopTitle)));
    }
}

TEST_F(BalloonTest, WishesForWaysOpenTheRoadMenuUntilThereArePlenty) {
    const std::pair<MTRSpeechBalloon&, const char*> cases[] = {{Manager().WalkBalloon, "feedback_walkways_wanted"},
                                                               {Manager().BoatBalloon, "feedback_rivers_wanted"},
                                                               {Manager().CarBalloon, "feedback_roads_wanted"}};
    for (const auto& [kind, text] : cases) {
        ShowAndTap(kind);
        Accept(text);
        EXPECT_TRUE(Screens().IsCurrentState<RoadSelectionPopupState>()) << text;
    }

    Allow(&Manager().CarBalloon);
    // The loop has just tapped this balloon. Without its cool-down, the number of road pieces
    // alone decides.
    Manager().CarBalloon.coolDownAfterClick = 0;
    // Nine pieces added to the ring's 30 make 39, which still leaves the wish available; the
    // single piece drawn next makes 40 and ends it.
    town->DrawWay("Road", {{41, 62}, {49, 62}});
    EXPECT_TRUE(Manager().CarBalloon.IsAvailable());
    town->DrawWay("Road", {{49, 63}});
    EXPECT_FALSE(Manager().CarBalloon.IsAvailable()) << "forty pieces";
}

TEST_F(BalloonTest, SalesAreAnnouncedOnlyWhileTheyRun) {
    Allow(&Manager().GoldSaleBalloon);
    EXPECT_FALSE(Manager().GoldSaleBalloon.IsAvailable());

    // The sale is written straight into the stored game, and the restart makes the sale manager
    // read it. Its end is stored in ticks, here one day ahead.
    StoredDictionary sale = Storage::Get(StorageLifecycle::Game).GetDictionary("SaleManager");
    sale.Set(MTRSaleManager::WebserviceSaletypeKey, "gold,cash,expansions");
    sale.Set(MTRSaleManager::WebserviceSaleExpirationKey, DateTime::UtcNow().Ticks() + TimeSpan::TicksPerDay);
    Restart();
    StartOnIsland();
    town.emplace(*game);

    // Filled after the restart, so that the references are to the balloons of the new manager.
    // Gold and cash lead to the currency shop, while expansions leave no popup open.
    const std::tuple<MTRSpeechBalloon&, const char*, bool> cases[] = {
        {Manager().GoldSaleBalloon, "sale_gold_description", true},
        {Manager().CashSaleBalloon, "sale_cash_description", true},
        {Manager().ExpansionsSaleBalloon, "sale_expansions_description", false}};
    for (const auto& [kind, text, opensShop] : cases) {
        ShowAndTap(kind);
        Accept(text);
        EXPECT_EQ(PopupManager::Instance()->PopupIsOpen(), opensShop) << text;
        EXPECT_EQ(game->Shows(Localization::Get("shop_currencies")), opensShop) << text;
    }
}

TEST_F(BalloonTest, TheUpgradeWishOpensItsHouseUnlessThatHasGone) {
    MTRUpgradeBalloon& wish = Manager().UpgradeBalloon;
    // The wish is tapped three times in this test, which its cool-down after a click would
    // prevent.
    wish.coolDownAfterClick = 0;
    Allow(&wish);
    EXPECT_FALSE(wish.IsAvailable());

    const Building& house = town->Place("cottage", HouseCell);
    ShowAndTap(wish);
    Accept("feedback_upgrade_home");
    ASSERT_TRUE(Screens().IsCurrentState<BuildingPopupState>());
    EXPECT_EQ(Screens().GetState<BuildingPopupState>()->Building(), &house);

    ShowAndTap(wish);
    // The popup is already open here, so accepting it must cope with a house that no longer
    // exists.
    town->Remove(HouseCell);
    Accept("feedback_upgrade_home");
    EXPECT_FALSE(PopupManager::Instance()->PopupIsOpen()) << "gone between the tap and OK";

    town->Place("cottage", HouseCell);
    Allow(&wish);
    // The steps of ShowAndTap are written out because the house has to go between the balloon's
    // appearance and the tap.
    WaitForBalloon(wish);
    town->Remove(HouseCell);
    TapBalloon();
    EXPECT_FALSE(PopupManager::Instance()->PopupIsOpen()) << "gone before the tap";
    // Over the whole test this message is expected exactly once.
    EXPECT_EQ(TakeLogged("Routine was still running on sceneObject (unknown) that has been destroyed."), 1);
}

TEST_F(BalloonTest, AMissionOutlivesItsVehicleUntilItsTimeIsUp) {
    Allow(&Manager().CashBalloon);
    WaitForBalloon(Manager().CashBalloon);
    // Keeps the manager from starting another mission, so that the list can become empty.
    Allow(nullptr);
    // A copy of the shared pointer keeps the mission alive after the manager has dropped it, for
    // the checks at the end.
    const auto mission = Manager().RunningMissions().front();
    // Removing the road piece under the car takes the car with it, and the mission's reference to
    // it then tests as empty.
    town->Remove(mission->Vehicle->CurrentLocationIndex());
    ASSERT_FALSE(mission->Vehicle);

    game->WaitUntil([] { return Manager().RunningMissions().empty(); }, "the end of the mission");
    EXPECT_NEAR(Time::Real() - mission->StartTime, 15, 0.1);
    // A late click on a mission that has ended and has no vehicle must do no harm.
    EXPECT_NO_THROW(Manager().CashBalloon.OnIconClicked(mission));
}

TEST_F(BalloonTest, TheTrafficSetsTheQuotaAndEachBalloonIsFollowedByAPause) {
    // Samples 1200 * 0.1 = 120 seconds and returns the largest number of missions seen at once. A
    // new start time on the last mission marks a new balloon, which must come about five seconds
    // or more after the one before; 4.99 leaves room for rounding. The initial -100 lets the first
    // balloon pass.
    const auto mostAtOnce = [&] {
        Allow(&Manager().CashBalloon);
        std::size_t most = 0;
        float lastStart = -100;
        for (int step = 0; step < 1200; ++step) {
            game->Wait(0.1, 0.1);
            const auto& missions = Manager().RunningMissions();
            most = std::max(most, missions.size());
            if (missions.empty() || missions.back()->StartTime == lastStart)
                continue;
            EXPECT_GE(missions.back()->StartTime - lastStart, 4.99f);
            lastStart = missions.back()->StartTime;
        }
        return most;
    };
    // 20 + 4 = 24 pieces bring three pedestrians, seven vehicles with the cars. The eight pieces
    // drawn later raise the quota to two.
    town->DrawWay("Walkway", {{30, 72}, {49, 72}, {49, 68}});
    EXPECT_EQ(mostAtOnce(), 1u) << "four cars and three pedestrians";
    town->DrawWay("Walkway", {{49, 67}, {49, 60}});
    EXPECT_EQ(mostAtOnce(), 2u);
}

TEST_F(BalloonTest, CoolDownsCountPlayedMinutesAndSurviveARestart) {
    // Fetches the balloon from the manager on each call, so it also works after the restart,
    // unlike the reference taken below.
    const auto availableAt = [](int minute) {
        City().SetTotalMinutesPlayed(minute);
        return Manager().WalkBalloon.IsAvailable();
    };
    game->Wait(30, 0.1);
    MTRSpeechBalloon& wish = Manager().WalkBalloon;
    ASSERT_EQ(wish.coolDownAfterShow, 13);
    ASSERT_EQ(wish.coolDownAfterClick, 26);
    // Both cool-downs run from minute 0, so the longer one decides: 13 is over by then, 26 is not.
    EXPECT_FALSE(availableAt(25)) << "a new city counts as having seen and tapped it at minute 0";
    EXPECT_TRUE(availableAt(26));
    // Records minute 26 as last shown. The next chance is 26 + 13 = 39, which the restart must not
    // change.
    wish.updateTimeLastShown();

    Restart();
    StartOnIsland();
    EXPECT_FALSE(availableAt(38));
    EXPECT_TRUE(availableAt(39));
}

} // namespace
} // namespace MTR
