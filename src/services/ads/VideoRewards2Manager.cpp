/*
 * Decides whether a rewarded video may be given, from the number watched in the current timespan
 * and the time of the last one. `Initialise` has to come first: until then nothing is allowed and
 * nothing is counted. A timespan is opened by a watched video, not by the clock.
 */
#include "services/ads/VideoRewards2Manager.h"

#include "core/storage/StoredCheck.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace KestrelEngine::Ads {
namespace {

constexpr char TimespanStartKey[] = "CurrentTimespanStartTime";
constexpr char LastWatchedKey[] = "LastVideoWatchedTime";
constexpr char WatchedCountKey[] = "VideosWatchedThisTimespan";

} // namespace

void VideoRewards2Manager::Initialise(TimeSpan rewardtimespan, int maxrewardspertimespan, TimeSpan interrewardtimeout) {
    timespan = rewardtimespan;
    maxPerTimespan = maxrewardspertimespan;
    interVideoTimeout = interrewardtimeout;
    initialised = true;
}

bool VideoRewards2Manager::CanGetVideoRewardAtTime(DateTime time) {
    if (!initialised)
        return false;
    // The cap holds up to and including the end tick. With 60 minutes from 12:00 and a maximum of
    // 3, a third video at 12:20 blocks until just after 13:00; the old count then stays stored but
    // no longer matters.
    const bool isCapped = CurrentTimespanEndTime() >= time.Ticks() && Get(WatchedCountKey, 0) >= maxPerTimespan;
    return !isCapped && StoredTime(LastWatchedKey) + interVideoTimeout <= time;
}

void VideoRewards2Manager::OnVideoWatched() {
    if (!initialised) {
        Log::Error("VideoRewards2Manager has not been initialised");
        return;
    }
    const DateTime now = DateTime::UtcNow();
    // After the clock was set back, nothing is recorded until it reaches the stored time again.
    if (now < StoredTime(LastWatchedKey)) {
        Log::Error("LastVideoWatchedTime is in the future");
        return;
    }
    SetValue(LastWatchedKey, now.Ticks());
    // Strictly later, to match the check above: a video at the end tick still counts towards the
    // old timespan.
    if (CurrentTimespanEndTime() < now.Ticks()) {
        SetValue(TimespanStartKey, now.Ticks());
        SetValue(WatchedCountKey, 0);
    }
    // `CheckStored` puts no upper limit on the count, so a plain addition could overflow.
    const int count = Math::SaturatingAdd(Get(WatchedCountKey, 0), 1);
    SetValue(WatchedCountKey, count);
    Log::Write(count <= maxPerTimespan ? LogType::Info : LogType::Error,
               Format("Watched {0} / {1} videos now", count, maxPerTimespan));
}

std::int64_t VideoRewards2Manager::CurrentTimespanEndTime() {
    return (StoredTime(TimespanStartKey) + timespan).Ticks();
}

DateTime VideoRewards2Manager::StoredTime(const std::string& key) {
    // A key that was never stored reads as tick 0.
    return DateTime().AddTicks(Get(key, std::int64_t(0)));
}

void VideoRewards2Manager::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    const std::optional<StoredDictionary> values = CheckRecord(check, root, StorageKey);
    if (!values)
        return;
    // `StoredTime` adds these to an empty `DateTime`, so they must lie within its range.
    for (const char* key : {TimespanStartKey, LastWatchedKey})
        check.Expect<std::int64_t>(*values, key, StoredCheck::Between<std::int64_t>(0, DateTime::MaxTicks));
    check.Expect<int>(*values, WatchedCountKey);
}

} // namespace KestrelEngine::Ads
