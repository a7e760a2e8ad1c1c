/*
 * Tests when interstitials and reward videos may be shown, how settings pulled from the server
 * change that, and how a provider is disabled after crashes. NotingProvider takes the place of an
 * ad network and records what the manager asks of it, while the fixture's game lists what the
 * player would notice. Level, time and video events are fed in directly and the clock is moved by
 * hand. Several rules depend on saved state, so tests restart the game or write to storage between
 * steps.
 */
#include "ServicesFixture.h"

#include "core/storage/Storage.h"
#include "core/storage/StoredValue.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"
#include "services/ads/AdMobProvider.h"
#include "services/ads/CrashWatchingInterstitialManager.h"
#include "services/ads/CrashWatchingVideoManager.h"
#include "services/ads/InterstitialSettings.h"
#include "services/ads/SharedAdState.h"
#include "services/ads/TestVideoProviders.h"
#include "services/ads/VideoRewards2Manager.h"
#include "services/crash/CrashWatcher.h"

#include <algorithm>
#include <limits>

using namespace MTR;
using Testing::Texts;

namespace {

constexpr double Day = 86'400;

// Always available and ready, so what is shown depends on the manager alone. With fails set it
// reports the failure from inside ShowInterstitial, so the manager is called back before its own
// call has returned. SetInterstitialManager must have run by then, as manager starts out null.
class NotingProvider : public IInterstitialProvider {
public:
    bool AvailableForInterstitialType(InterstitialType) override { return true; }
    bool IsInterstitialReady(InterstitialType) override { return true; }
    void PreloadInterstitial(InterstitialType type) override { asked.push_back("preload " + ToString(type)); }
    void ShowInterstitial(InterstitialType type) override {
        asked.push_back(ToString(type));
        if (fails)
            manager->OnInterstitialRequestFailed(*this);
    }
    bool PullRequestAfterInterstitial(InterstitialType) override { return true; }
    bool RequireOverlayForInterstitial(InterstitialType) override { return false; }
    void SetInterstitialManager(IInterstitialManager* newManager) override { manager = newManager; }

    IInterstitialManager* manager = nullptr;
    bool fails = false;
    Texts asked;
};

/// The game's manager without its regard for popups and crashes.
class Pacer : public CrashWatchingInterstitialManager {
public:
    // The qualified call goes past the direct base class to the general pacing rules, which are
    // what these tests are about.
    bool CanShowInterstitial() override { return DefaultInterstitialManager::CanShowInterstitial(); }
    void OnInterstitialWillAppear(IInterstitialProvider& provider) override {
        DefaultInterstitialManager::OnInterstitialWillAppear(provider);
    }
};

class AdsTest : public Testing::ServicesTest {
protected:
    AdsTest() { game->Provide<IInterstitialProvider>(provider); }

    void Pass(double seconds) {
        clock->Skip(seconds);
        RunFrames();
    }

    NotingProvider provider;
};

TEST_F(AdsTest, ALevelUpNeedsTenMinutesAndFiveLevelsAndIsRememberedAtOnce) {
    Pacer pacer;
    game->minutesPlayed = 9;
    // Level 5 is enough but nine minutes are not. After ten, level 4 is too low, and level 5 with
    // true as the second argument is turned down too.
    pacer.OnLevelUp(5, false);
    game->minutesPlayed = 10;
    pacer.OnLevelUp(4, false);
    pacer.OnLevelUp(5, true);
    EXPECT_EQ(pacer.LastLevelInterstitial(), 0);
    pacer.OnLevelUp(5, false);
    // Level 9 is only four above the last one shown, at 5. Level 10 completes the five, and the
    // player, who pays by then, gets the payer's kind.
    pacer.OnLevelUp(9, false);
    SharedAdState::Instance().SetIsPayingUser(true);
    pacer.OnLevelUp(10, false);
    EXPECT_EQ(provider.asked, (Texts{"preload LevelUp", "LevelUp", "LevelUpPayer"}));

    Restart();
    // Nothing was saved explicitly before the restart, so the level must have been stored when the
    // ad was requested.
    EXPECT_EQ(CrashWatchingInterstitialManager::Instance().LastLevelInterstitial(), 10);
    EXPECT_FALSE(CrashWatchingInterstitialManager::Instance().CanShowInterstitial()) << "there are no popups yet";
}

TEST_F(AdsTest, InGameAttemptsComeEveryFourMinutesUpToTheServersCap) {
    game->serverSettings[InterstitialSettings::Instance().MaxInterstitialsPerSessionKey()] = "3";
    Pacer pacer;
    std::vector<int> attempts;
    for (int seconds = 11; seconds < 2000; seconds += 11) {
        pacer.OnSecondsPlayed(seconds);
        if (provider.asked.size() > attempts.size())
            attempts.push_back(seconds);
    }
    // The steps of 11 seconds miss the four minute marks, so the first step past each one counts:
    // 242 for 240, 484 for 480 and 726 for 720. The cap of 3 stops all further attempts up to
    // 2000.
    EXPECT_EQ(attempts, (std::vector{242, 484, 726}));
}

TEST_F(AdsTest, EveryFourthStartQualifies) {
    game->minutesPlayed = 10;
    Pacer pacer;
    for (int start = 0; start < 7; ++start)
        pacer.OnLoadingScreen();
    EXPECT_EQ(provider.asked, Texts{"LoadingScreen"});
    // Each start adds 25 and 100 qualifies. The fourth start shows the ad and uses up the 100, and
    // three more leave 75.
    EXPECT_EQ(pacer.StartInterstitialCounter(), 75);
}

TEST_F(AdsTest, ProvidersTakeTurnsAndStandInForOneThatFails) {
    NotingProvider second;
    game->Provide<IInterstitialProvider>(second);
    Pacer pacer;
    // The turn moves on from the stored index before a provider is picked, so 0 leads to the
    // second one.
    pacer.SetValue("Index_InGame", 0);
    pacer.OnSecondsPlayed(240);
    EXPECT_EQ(std::pair(provider.asked.size(), second.asked.size()), std::pair(0ul, 1ul));

    // Both refuse now, so the request passes from one to the other. Each is asked once and then
    // left out, which is what ends the search with an error instead of going round forever.
    provider.fails = second.fails = true;
    pacer.OnSecondsPlayed(480);
    EXPECT_EQ(std::pair(provider.asked.size(), second.asked.size()), std::pair(1ul, 2ul));
    EXPECT_EQ(TakeLogged("ShowInterstitial(InterstitialType type = InGame): availableProviders.Count == 0"), 1);
}

TEST_F(AdsTest, TheInfoPopupHasOneTimerAndThenWaitsThreeWeeks) {
    Pacer pacer;
    game->showsAdInfo = false;
    // Two ads in a row must not start two timers, so a single "info" is expected after 20 seconds.
    pacer.OnInterstitialWillAppear(provider);
    pacer.OnInterstitialWillAppear(provider);
    Pass(20);
    EXPECT_EQ(game->told, Texts{"info"});

    game->showsAdInfo = true;
    // The popup could not be shown the first time, so it is tried again 20 seconds later. Only the
    // success sets the date from which the three weeks count.
    Pass(20);
    EXPECT_EQ(pacer.GetLastInfoPopupDate(), DateTime::Now());
    Pass(20 * Day);
    // Day 20 is still inside the three weeks, so this ad starts no timer and nothing follows on
    // day 22.
    pacer.OnInterstitialWillAppear(provider);
    Pass(2 * Day);
    EXPECT_EQ(game->told, Texts(2, "info"));
}

TEST_F(AdsTest, TheNetworkProviderCanShowAgainOnceItsAdHasClosed) {
    AdMobProvider& network = AdMobProvider::Instance();
    network.ShowInterstitial(InterstitialType::InGame);
    EXPECT_EQ(game->told, Texts{});

    AndroidBridge::Current().Define(NativeClasses::InterstitialAd, "isLoaded", [](auto&) { return true; });
    const auto ad = std::make_shared<MobileAds::InterstitialAd>(network.AdId());
    network.AdoptAd(ad);
    // The second call comes while the ad is still open and is ignored. Closing the ad allows the
    // third, which makes two shows out of three calls.
    network.ShowInterstitial(InterstitialType::InGame);
    network.ShowInterstitial(InterstitialType::InGame);
    ad->OnAdClosed();
    network.ShowInterstitial(InterstitialType::InGame);
    EXPECT_EQ(std::ranges::count(TakeCalls(), "show()"), 2);
}

TEST_F(AdsTest, VideosFollowTheProvidersWeightsAndOnlyFullViewsCount) {
    game->Provide<IVideoProvider>(Test1VideoProvider::Instance());
    game->Provide<IVideoProvider>(Test2VideoProvider::Instance());
    CrashWatchingVideoManager& videos = CrashWatchingVideoManager::Instance();
    std::vector<bool> availability;
    videos.VideoAvailabilityChangedEvent.Add([&](bool available) { availability.push_back(available); });
    // No provider has been set up yet, so no video plays. A view reported as incomplete restores
    // the sound but does not count as watched.
    videos.ShowVideo();
    videos.OnVideoCompleted(Test2VideoProvider::Instance(), false, "");
    EXPECT_EQ(game->told, Texts{"unmute"});

    videos.InitProviders();
    for (int i = 0; i < 2; ++i) {
        videos.ShowVideo();
        // Pausing and resuming is what the game sees when an ad covers it and then closes. The
        // reward follows the return of the sound.
        game->Paused(true);
        game->Paused(false);
    }
    EXPECT_EQ(TakeLogged("Video: Test1"), 2);
    EXPECT_EQ(game->told, (Texts{"unmute", "mute", "unmute", "watched", "mute", "unmute", "watched"}));
    // Availability is announced when it changes, not again for each video.
    EXPECT_EQ(availability, std::vector{true});
    EXPECT_FALSE(SharedAdState::Instance().fullScreenAdShowing);
}

TEST_F(AdsTest, VideoRewardsKeepAGapAndACapForEachTimespan) {
    VideoRewards2Manager& cap = VideoRewards2Manager::Instance();
    EXPECT_FALSE(cap.CanGetVideoRewardNow());
    // Four videos in two hours, with two minutes between them. Before this call no reward is
    // granted at all.
    cap.Initialise({2, 0, 0}, 4, {0, 2, 0});
    const DateTime start = DateTime::UtcNow();
    for (int video = 0; video < 4; ++video) {
        EXPECT_TRUE(cap.CanGetVideoRewardNow());
        cap.OnVideoWatched();
        EXPECT_FALSE(cap.CanGetVideoRewardAtTime(DateTime::UtcNow().AddSeconds(119)));
        clock->Skip(120);
    }
    EXPECT_FALSE(cap.CanGetVideoRewardAtTime(start.AddHours(2)));
    // The cap ends just after the two hours, counted from the first video: at exactly two hours it
    // still holds, one tick later it does not.
    EXPECT_TRUE(cap.CanGetVideoRewardAtTime(start.AddHours(2).AddTicks(1)));
    cap.OnVideoWatched();
    EXPECT_EQ(TakeLogged("Watched 5 / 4 videos now"), 1);

    // Sets the clock back behind the last video, as a player may do on the device. This is logged
    // rather than taken as a very long gap.
    clock->Skip(-1);
    cap.OnVideoWatched();
    EXPECT_EQ(TakeLogged("LastVideoWatchedTime is in the future"), 1);

    // A count at its limit, as a damaged file may hold it, stays there rather than wrap and lift the cap.
    clock->Skip(121);
    Storage::Get(StorageLifecycle::Forever)
        .Root()
        .Get(VideoRewards2Manager::StorageKey)
        .As<StoredDictionary>()
        .Get("dictionary")
        .As<StoredDictionary>()
        .Set("VideosWatchedThisTimespan", std::numeric_limits<int>::max());
    cap.OnVideoWatched();
    TakeLogged("videos now");
    // The gap of two minutes is over, so only the count can refuse the reward. Had it wrapped to a
    // negative number, it would be below the cap of 4.
    clock->Skip(120);
    EXPECT_FALSE(cap.CanGetVideoRewardNow());
}

TEST_F(AdsTest, TheSharedStateWaitsForTheWebServiceAndThenFollowsItsPulls) {
    const InterstitialSettings& pacing = InterstitialSettings::Instance();
    game->hasWebService = false;
    game->serverSettings = {{pacing.LevelInterstitialAmountKey(), "300"}, {"is_paying_user", "TRUE"}};
    SharedAdState& state = SharedAdState::Instance();
    state.PullRequestLater();
    // There is no web service yet, so the request waits and the built-in amount of 5 stays in
    // force.
    RunSeconds(4);
    EXPECT_EQ(pacing.LevelInterstitialAmount(), 5);

    game->hasWebService = true;
    RunSeconds(10);
    EXPECT_EQ(pacing.LevelInterstitialAmount(), 300);
    // "TRUE" does not count as paying. The later answer with "true" in lower case does.
    EXPECT_FALSE(state.IsPayingUser());
    EXPECT_EQ(game->told, Texts{"pull"});

    game->serverSettings = {{pacing.LevelInterstitialAmountKey(), "abc"}, {"is_paying_user", "true"}};
    game->Pulled();
    // An unreadable number goes back to the built-in 5 instead of keeping the 300 pulled before.
    EXPECT_EQ(pacing.LevelInterstitialAmount(), 5);
    EXPECT_TRUE(state.IsPayingUser());

    // A negative value is refused; the rest of the answer still applies.
    game->serverSettings = {{pacing.MaxInterstitialsPerSessionKey(), "-1"}, {pacing.LevelInterstitialAmountKey(), "7"}};
    game->Pulled();
    EXPECT_EQ(pacing.MaxInterstitialsPerSession(), 100);
    EXPECT_EQ(pacing.LevelInterstitialAmount(), 7);
}

TEST_F(AdsTest, AProviderThatTookTheGameDownIsDisabledForAWeekPerCrashUpToFour) {
    CrashWatcher::Instance().ActivityWillStart("Good");
    // A pause followed by a resume is an activity that ended well, so "Good" has one start and no
    // crash.
    game->Paused(true);
    game->Paused(false);
    for (int crash = 0; crash < 5; ++crash) {
        CrashWatcher::Instance().ActivityWillStart("Bad");
        // The game pauses for the ad and never resumes. The state is saved and the process
        // replaced, and GameDidStart then blames the provider that was on screen.
        game->Paused(true);
        Storage::SaveAll();
        Restart();
        CrashWatcher::Instance().GameDidStart();
    }
    EXPECT_EQ(TakeLogged("CrashWatcher.GameDidStart: started = [Bad], willStart = []"), 5);
    EXPECT_EQ(TakeLogged("Current stats: Good:0/1, Bad:5/5"), 1);
    // Five crashes would make 35 days, but the time is limited to four weeks: still disabled after
    // 27 days, enabled after 28.
    clock->Skip(27 * Day);
    EXPECT_EQ(CrashWatcher::Instance().GetDisabledProviders(), Texts{"Bad"});
    clock->Skip(Day);
    EXPECT_TRUE(CrashWatcher::Instance().IsProviderEnabled("Bad"));

    // A count at its limit, as a damaged file may hold it, stays there rather than wrap and enable the provider.
    Storage::Get(StorageLifecycle::Forever)
        .Root()
        .Get("CrashWatcher")
        .As<StoredDictionary>()
        .Get("CrashCounts")
        .As<StoredDictionary>()
        .Set("Bad", std::numeric_limits<int>::max());
    // One more crash on top of the largest int. A count that wrapped would be negative and give no
    // time to be disabled for.
    CrashWatcher::Instance().ActivityWillStart("Bad");
    game->Paused(true);
    Storage::SaveAll();
    Restart();
    CrashWatcher::Instance().GameDidStart();
    TakeLogged("CrashWatcher.GameDidStart");
    EXPECT_EQ(CrashWatcher::Instance().GetDisabledProviders(), Texts{"Bad"});
}

} // namespace
