/*
 * Gives the rest of the game typed access to the achievements and reacts when one of them reaches
 * a new level. The named getters all go through Get, so a missing definition surfaces there as an
 * exception. Levels reached are queued until their popups can come up, and watched videos are
 * counted only between registering and unregistering for the video event.
 */
#pragma once

#include "core/achievements/AchievementManager.h"
#include "life/achievements/AchievementType.h"

#include <deque>

namespace MTR {

class MTRExpansions;

/// The game's fourteen achievements, on "/Island": their ladders, when each counts, and the reward for a level.
class MTRAchievementManager : public AchievementManager {
public:
    // Keeps the level beside the definition, so an entry still names its own level if the
    // achievement climbs further while the entry waits.
    struct UnlockedAchievement {
        Ref<AchievementDefinition> Definition;
        /// The index of the level reached.
        int Level = 0;
    };

    /// Throws when the scene lacks it.
    AchievementDefinition& Get(AchievementType type) const;
    AchievementDefinition& CitizenGifts() const { return Get(AchievementType::CitizenGifts); }
    AchievementDefinition& ChristmasGifts() const { return Get(AchievementType::ChristmasGifts); }
    AchievementDefinition& CitizenSmiles() const { return Get(AchievementType::CitizenSmiles); }
    AchievementDefinition& MinutesPlayed() const { return Get(AchievementType::MinutesPlayed); }
    AchievementDefinition& Population() const { return Get(AchievementType::Population); }
    AchievementDefinition& Employees() const { return Get(AchievementType::Employees); }
    AchievementDefinition& Upgrades() const { return Get(AchievementType::Upgrades); }
    AchievementDefinition& Buildings() const { return Get(AchievementType::Buildings); }
    AchievementDefinition& Speedups() const { return Get(AchievementType::Speedups); }
    AchievementDefinition& Expansions() const { return Get(AchievementType::Expansions); }
    AchievementDefinition& WatchVideoAds() const { return Get(AchievementType::WatchVideoAds); }
    AchievementDefinition& Remove_Rocks() const { return Get(AchievementType::Remove_Rocks); }
    AchievementDefinition& Upgrades_Level10() const { return Get(AchievementType::Upgrades_Level10); }
    AchievementDefinition& InviteFriends() const { return Get(AchievementType::InviteFriends); }

    /// Videos count for `WatchVideoAds` only while registered. Neither call nests.
    void RegisterVideoWatchedEvent();
    void UnregisterVideoWatchedEvent();
    void OnVideoWatched(bool fullview, const std::string& reward);

    void OnCreate() override;
    void OnFirstFrame() override;
    // Removal ends the registration whether or not one was made, so UnregisterVideoWatchedEvent
    // has to accept a call without a prior registration.
    void OnRemoved() override { UnregisterVideoWatchedEvent(); }
    void OnAchievementLevelChanged(AchievementDefinition& achievement, int oldLevel, int newLevel) override;
    bool IsActiveAchievement(const AchievementDefinition& achievement) override;

private:
    void RequestRewardPopup();

    Ref<MTRExpansions> expansionManager;
    /// Waiting for their popups, oldest first.
    std::deque<UnlockedAchievement> unlockedAchievements;
    // One flag is enough because registrations are not counted: two calls to register are undone
    // by a single call to unregister.
    bool _isVideoWatchedEventRegistered = false;
};

} // namespace MTR
