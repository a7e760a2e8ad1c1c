#pragma once

#include "core/services/Singleton.h"
#include "core/storage/StoredContainers.h"
#include "engine/base/Ref.h"

namespace KestrelEngine {

/// Notes in the `Forever` tree when a provider's advertisement covers the game and when it lets go, so that one that
/// took the game down with it can be left out for a while.
class CrashWatcher : public Singleton<CrashWatcher>, public Trackable {
public:
    /// For each crash, up to four.
    static constexpr std::int64_t DisablePeriodSeconds = 604'800;

    /// Each provider's state and counts, checked as the file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);

    CrashWatcher();

    void ActivityWillStart(const std::string& name);
    /// Counts as a crash whatever the last run left showing.
    void GameDidStart();

    bool IsProviderEnabled(const std::string& name) const;
    std::vector<std::string> GetDisabledProviders() const;

private:
    void OnApplicationPause(bool paused);
    void Finish(const std::string& name);
    std::vector<std::string> NamesIn(const char* state) const;
    void LogStates(const std::string& occasion) const;

    StoredDictionary states;
    StoredDictionary crashCounts;
    StoredDictionary totalCounts;
    StoredDictionary lastCrashTimeStamps;
    bool pauseHandlerRegistered = false;
};

} // namespace KestrelEngine
