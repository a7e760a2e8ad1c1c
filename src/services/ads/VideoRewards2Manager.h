#pragma once

#include "core/state/StatefulSingleton.h"
#include "core/storage/StoredForward.h"
#include "engine/base/DateTime.h"

namespace KestrelEngine::Ads {

/// Caps the rewarded videos: so many in a timespan, with a gap between two. The counts are stored; the limits are set
/// by the web service in every run.
class VideoRewards2Manager : public StatefulSingleton<VideoRewards2Manager> {
public:
    static constexpr char StorageKey[] = "VideoRewards2";

    /// What the cap reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);
    static constexpr bool IsAvailableOnPlatform = true;

    void Initialise(TimeSpan rewardtimespan, int maxrewardspertimespan, TimeSpan interrewardtimeout);
    bool Initialised() const { return initialised; }

    TimeSpan VideoRewardsTimespan() const { return timespan; }
    void SetVideoRewardsTimespan(TimeSpan value) { timespan = value; }
    int VideoRewardsMaxPerTimespan() const { return maxPerTimespan; }
    void SetVideoRewardsMaxPerTimespan(int value) { maxPerTimespan = value; }
    TimeSpan InterVideoTimeout() const { return interVideoTimeout; }
    void SetInterVideoTimeout(TimeSpan value) { interVideoTimeout = value; }

    bool CanGetVideoRewardNow() { return CanGetVideoRewardAtTime(DateTime::UtcNow()); }
    bool CanGetVideoRewardAtTime(DateTime time);
    void OnVideoWatched();

    /// UTC ticks.
    std::int64_t CurrentTimespanEndTime();

protected:
    void OnNewGameState() override {}
    std::string GetStorageKey() const override { return StorageKey; }
    StorageLifecycle GetLifecycle() const override { return StorageLifecycle::Forever; }

private:
    DateTime StoredTime(const std::string& key);

    bool initialised = false;
    TimeSpan timespan;
    int maxPerTimespan = 0;
    TimeSpan interVideoTimeout;
};

} // namespace KestrelEngine::Ads
