/*
 * Follows the start from the splash over the loading screen to the island, and checks what happens
 * on the way: starts are counted, the language is chosen, a new game is wiped, old keys are moved
 * and snow is shown in season. It also covers pauses that lead back to the loading screen, and the
 * values GameInterface offers before the island is loaded. Tests of the loading screen stop at
 * WaitForPlayButton, the others go on with StartOnIsland. Stored values outlive a restart, which
 * several tests use to prepare the next start.
 */
#include "city/state/MTRGameState.h"
#include "core/settings/InstallVersion.h"
#include "core/storage/Storage.h"
#include "engine/base/DeviceInfo.h"
#include "engine/text/Localization.h"
#include "life/flow/GameInterface.h"
#include "life/flow/MTRLoadingScreen.h"
#include "life/flow/MTRSessionRestarter.h"
#include "life/flow/SceneNames.h"
#include "life/settings/MTRSettings.h"
#include "services/ads/InterstitialProvider.h"
#include "services/ads/VideoProvider.h"
#include "services/analytics/IGameEvent.h"
#include "support/drive/GameTest.h"
#include "ui/language/Language.h"

namespace MTR {
namespace {

class StartUpTest : public Testing::GameTest {
protected:
    void WaitForPlayButton() { game->WaitUntilTappable("PlayButton"); }

    // Skips the clock while the game is paused, then lets it run briefly so that a change of scene
    // can take effect before the name is read.
    std::string SceneAfterPause(double seconds) {
        game->SetPaused(true);
        game->Skip(seconds);
        game->SetPaused(false);
        game->Wait(0.1);
        return Scenes::ActiveName();
    }

    // Throws if no loading screen exists, so call it only while that scene is active.
    static MTRLoadingScreen& Screen() { return *SceneObject::FindAll<MTRLoadingScreen>().at(0); }
};

TEST_F(StartUpTest, TheIslandWaitsBehindTheLoadingScreenUntilPlayIsPressed) {
    game->Wait(0.5);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::Splash);
    game->WaitUntil([] { return Scenes::ActiveName() == SceneNames::LoadingScreen; }, "the end of the splash", 1);
    EXPECT_TRUE(game->Shows("0%"));
    EXPECT_FALSE(game->CanTap("PlayButton"));

    // However long the player waits, loading ends at the play button and not on the island; the
    // percentage has gone by then.
    game->Wait(10);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::LoadingScreen);
    EXPECT_FALSE(game->Shows("%"));
    StartOnIsland();
}

TEST_F(StartUpTest, EveryStartIsCountedAndInSimplifiedChinese) {
    WaitForPlayButton();
    EXPECT_EQ(InstallVersion::InstallBuild(), 21832);
    // The key contains what looks like markup and has to appear on the screen exactly as stored.
    Storage::Get(StorageLifecycle::Player).Root().Set("userKey", "[b]K3Y");
    // The next start is expected to replace this choice, not to keep it.
    MTRSettings::Instance().SetLanguage(Language::English);

    Restart();
    WaitForPlayButton();
    EXPECT_EQ(Screen().LoadingScreenShownCount(), 2);
    EXPECT_EQ(MTRSettings::Instance().GetString("Language", ""), "Chinese_Simplified");
    EXPECT_TRUE(game->Shows(Localization::GetIn("Chinese_Simplified", "social_your_friendcode") + " [b]K3Y"));
}

// An unknown name is read as English, and the start still gets as far as the play button.
TEST_F(StartUpTest, AnUnknownStoredLanguageDoesNotStopTheStart) {
    MTRSettings::Instance().SetString("Language", "Klingon");
    EXPECT_EQ(&MTRSettings::Instance().Language(), &Language::English);
    WaitForPlayButton();
}

TEST_F(StartUpTest, ANewGameWipesTheCityOnceAndKeepsTheSettings) {
    StartOnIsland();
    MTRGameState::Instance()->SetValue("mark", true);
    MTRSettings::Instance().SetMusicEnabled(false);
    // Marks just the next load as a new game. The second load below comes without it and has to
    // keep the city.
    MTRLoadingScreen::MarkNewGame();
    Scenes::Load(SceneNames::LoadingScreen);
    StartOnIsland();
    EXPECT_TRUE(MTRGameState::Instance()->GetValue("mark").IsNull());
    EXPECT_FALSE(MTRSettings::Instance().MusicEnabled());

    MTRGameState::Instance()->SetValue("mark", true);
    Scenes::Load(SceneNames::LoadingScreen);
    StartOnIsland();
    EXPECT_FALSE(MTRGameState::Instance()->GetValue("mark").IsNull());
}

// The limit is 15 * 60 = 900 seconds: 899.9 keeps the island and 900.1 goes back to the loading
// screen.
TEST_F(StartUpTest, OnlyAPauseOfOverAQuarterOfAnHourRestartsTheSession) {
    StartOnIsland();
    EXPECT_EQ(SceneAfterPause(899.9), SceneNames::Island);

    // While a critical process is registered, even 5000 seconds do not restart the session. It has
    // to be unregistered again before the next check can succeed.
    MTRSessionRestarter::Instance()->RegisterCriticalProcess(this);
    EXPECT_EQ(SceneAfterPause(5000), SceneNames::Island);
    MTRSessionRestarter::Instance()->UnregisterCriticalProcess(this);

    EXPECT_EQ(SceneAfterPause(900.1), SceneNames::LoadingScreen);
    StartOnIsland();
    // In a development build a pause of 61 seconds is already enough.
    DeviceInfo::Current().isDevelopmentBuild = true;
    EXPECT_EQ(SceneAfterPause(61), SceneNames::LoadingScreen);
}

TEST_F(StartUpTest, TheOldRatingKeysAreMigrated) {
    StoredDictionary root = Storage::Get(StorageLifecycle::Game).Root();
    // Stored before the loading screen has run, so that this start finds the old keys.
    root.Set("GameState", StoredDictionary{{"lastRatingPopupTime", 12.5}, {"ratingPopupCount", 3}, {"Level", 2}});
    WaitForPlayButton();
    // The time goes from seconds to ticks, 12.5 * 10,000,000 = 125,000,000, and moves out of
    // GameState, where only the level remains.
    EXPECT_EQ(root.Get<std::int64_t>("_lastpopupDismissedTime_persistentkey", 0), 125'000'000);
    EXPECT_EQ(root.GetOrAddDictionary("GameState").Keys(), std::vector<std::string>{"Level"});
}

TEST_F(StartUpTest, SnowFallsOnlyInTheSeasonAndWithTheSettingOn) {
    // Each date needs a start of its own, and is set before the loading screen is ready. Both
    // overlays must be active to count as snow.
    const auto snowsOn = [&](const std::string& date) {
        Restart();
        game->SetDate(date);
        WaitForPlayButton();
        return Screen().SnowOverlay->IsActive() && Screen().ChristmasOverlay->IsActive();
    };
    // The dates lie an hour on either side of the season's limits, so December 1 and January 3 are
    // still inside it.
    EXPECT_FALSE(snowsOn("2025-11-30T23:00:00Z"));
    EXPECT_TRUE(snowsOn("2025-12-01T01:00:00Z"));
    EXPECT_TRUE(snowsOn("2026-01-03T23:00:00Z"));
    EXPECT_FALSE(snowsOn("2026-01-04T01:00:00Z"));
    MTRSettings::Instance().SetChristmasSettingEnabled(false);
    EXPECT_FALSE(snowsOn("2026-12-24T12:00:00Z"));
}

TEST_F(StartUpTest, TheLibraryGetsStoredValuesBeforeTheIslandExists) {
    WaitForPlayButton();
    GameInterface& adapter = GameInterface::Instance();
    // -1 stands for no user id. The values stored next are seen by the same adapter without a
    // restart.
    EXPECT_EQ(adapter.GetUserId(), -1);
    Storage::Get(StorageLifecycle::Player).Root().Set("userId", std::int64_t{77});
    Storage::Get(StorageLifecycle::Game).GetDictionary("GameState").Set("TotalMinutesPlayed", std::int64_t{42});

    EXPECT_EQ(adapter.GetUserId(), 77);
    EXPECT_EQ(adapter.GetTotalMinutesPlayed(), 42);
    EXPECT_FALSE(adapter.IsWebServiceAvailable());
    EXPECT_EQ(adapter.GetProviders<ITracker>().size(), 1u);
    EXPECT_EQ(adapter.GetProviders<IInterstitialProvider>().size(), 1u);
    EXPECT_TRUE(adapter.GetProviders<IVideoProvider>().empty());

    // The overlay has to keep taps from the button beneath it, and give them back when hidden.
    adapter.ShowFullscreenOverlay();
    game->Wait(0.1);
    EXPECT_FALSE(game->CanTap("PlayButton"));
    adapter.HideFullscreenOverlay();
    EXPECT_TRUE(game->CanTap("PlayButton"));
}

TEST_F(StartUpTest, PauseHandlersOutliveTheLoadingScreen) {
    WaitForPlayButton();
    std::string heard;
    for (const char* name : {"a", "b"})
        GameInterface::Instance().RegisterOnAppPauseHandler(
            [&heard, name](bool paused) { heard += name + std::string(paused ? "+" : "-"); });
    StartOnIsland();
    // One second is too short to restart the session, so only the handlers react: both on pausing,
    // then both on resuming, in the order they were registered.
    SceneAfterPause(1);
    EXPECT_EQ(heard, "a+b+a-b-");
}

} // namespace
} // namespace MTR
