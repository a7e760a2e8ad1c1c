/*
 * Fills the scene's achievement definitions with their ladders, decides which are active now, and
 * pays out when one gains a level. A gain is queued, paid at once and then announced: each one
 * requests a popup, whose callback takes the oldest entry from the queue. Watched videos arrive
 * through an event and feed an achievement that is reset after each gain, so it can be earned
 * again.
 */
#include "life/achievements/MTRAchievementManager.h"

#include "city/land/MTRExpansions.h"
#include "city/state/MTRGameState.h"
#include "engine/base/Format.h"
#include "life/achievements/AchievementLadders.h"
#include "life/settings/MTRSettings.h"
#include "services/ads/CrashWatchingVideoManager.h"
#include "services/ads/VideoRewards2Manager.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/Trackers.h"
#include "ui/achievements/ReceiveRewardPopup.h"
#include "ui/popups/PopupManager.h"

namespace MTR {
namespace {

/// Citizens hand out gifts at the start of every played hour but the first.
bool IsGiftTime(std::int64_t minutesPlayed) {
    constexpr int Hour = 60;
    constexpr int GiftMinutes = 6;
    // True for minutes 60 to 65, 120 to 125 and so on; 0 to 5 are left out by the first test.
    return minutesPlayed >= Hour && minutesPlayed % Hour < GiftMinutes;
}

} // namespace

AchievementDefinition& MTRAchievementManager::Get(AchievementType type) const {
    const auto* definition = AchievementsByKey().Find(KeyOf(type));
    // `OnCreate` asks for every type, so a missing definition shows up at creation, not in play.
    if (!definition)
        throw std::out_of_range(Format("The scene has no achievement '{0}'", KeyOf(type)));
    return **definition;
}

void MTRAchievementManager::OnCreate() {
    AchievementManager::OnCreate();
    expansionManager = Object().GetComponent<MTRExpansions>();
    for (int index = 0; index < AchievementTypeCount; ++index) {
        const auto type = AchievementType(index);
        Get(type).Levels = LadderOf(type, MTRGameState::HasReducedGoldRewards());
    }
    // With a single rung, a level above 0 would leave nothing more to reach.
    if (WatchVideoAds().Level() != 0)
        WatchVideoAds().Reset();
}

void MTRAchievementManager::OnFirstFrame() {
    AchievementManager::OnFirstFrame();
    RegisterVideoWatchedEvent();
}

void MTRAchievementManager::RegisterVideoWatchedEvent() {
    // The flag makes a second call do nothing, so one watched video is not counted twice.
    if (!std::exchange(_isVideoWatchedEventRegistered, true))
        CrashWatchingVideoManager::Instance().VideoWatchedEvent.Add(this, &MTRAchievementManager::OnVideoWatched);
}

void MTRAchievementManager::UnregisterVideoWatchedEvent() {
    // The flag is cleared even if the video manager is already gone, since `exchange` runs first.
    if (std::exchange(_isVideoWatchedEventRegistered, false) && CrashWatchingVideoManager::IsAvailable())
        CrashWatchingVideoManager::Instance().VideoWatchedEvent.Remove(this, &MTRAchievementManager::OnVideoWatched);
}

void MTRAchievementManager::OnVideoWatched(bool fullview, const std::string&) {
    if (fullview)
        WatchVideoAds().Add(1);
}

bool MTRAchievementManager::IsActiveAchievement(const AchievementDefinition& achievement) {
    if (!AchievementManager::IsActiveAchievement(achievement))
        return false;

    const auto is = [&](AchievementType type) { return achievement.Key == KeyOf(type); };
    if (is(AchievementType::CitizenGifts))
        return IsGiftTime(MTRGameState::Instance()->TotalMinutesPlayed());
    if (is(AchievementType::ChristmasGifts))
        return MTRSettings::Instance().IsChristmas();
    if (is(AchievementType::Expansions))
        return expansionManager && expansionManager->HaveExpansionsLeft();
    if (is(AchievementType::WatchVideoAds))
        return VideoRewards2Manager::Instance().CanGetVideoRewardNow();
    // Invitations are never active; a type not named above keeps the base class's yes.
    return !is(AchievementType::InviteFriends);
}

void MTRAchievementManager::OnAchievementLevelChanged(AchievementDefinition& achievement, int oldLevel, int newLevel) {
    AchievementManager::OnAchievementLevelChanged(achievement, oldLevel, newLevel);
    // Losing levels pays nothing, nor does a reset, including the one made further down.
    if (newLevel <= oldLevel || IsResetting())
        return;

    // Queued before the popup is requested, since its callback takes the front entry.
    unlockedAchievements.push_back({achievement, oldLevel});
    if (&achievement == &WatchVideoAds())
        achievement.Reset();

    // The rung just passed is looked up by the old level: going from 0 to 1 pays the reward of
    // `GetLevel(0)`.
    const Currencies& reward = achievement.GetLevel(oldLevel)->Reward;
    MTRGameState::Instance()->EarnCurrencies(reward);
    Trackers::Instance().Track(PlusGold("Reward", reward.GetValue(CurrencyNames::Gold).ToInt(),
                                        Format("{0}: {1}", achievement.TitleSingular, newLevel)));
    RequestRewardPopup();
}

void MTRAchievementManager::RequestRewardPopup() {
    const auto showOldest = [this](ReceiveRewardPopupState& popup) {
        // A copy, because `pop_front` destroys the entry.
        const UnlockedAchievement oldest = unlockedAchievements.front();
        unlockedAchievements.pop_front();
        popup.SetAchievement(oldest);
    };
    PopupManager::AsNews([&] { PopupManager::Instance()->RequestPopup<ReceiveRewardPopupState>({this, showOldest}); });
}

} // namespace MTR
