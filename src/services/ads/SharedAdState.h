#pragma once

#include "core/scheduling/Timer.h"
#include "core/state/StatefulSingleton.h"

namespace KestrelEngine {
class IGameInterface;
}

namespace KestrelEngine::Ads {

/// What the advertising code shares: whether the player pays, the server's pacing values, and whether an advertisement
/// covers the screen.
class SharedAdState : public StatefulSingleton<SharedAdState>, public Trackable {
public:
    static constexpr char StorageKey[] = "SharedAdState";

    static IGameInterface& gameInterface();
    /// Whether the player pays, and the pacing values as the server sent them, checked as the file loads (see
    /// `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);

    SharedAdState() { RegisterPullRequestFinishedHandler(); }

    bool IsPayingUser();
    void SetIsPayingUser(bool paying);

    /// Warns and gives the default for a value that is no integer.
    int GetInt(const std::string& key, int defaultValue);
    std::string GetString(const std::string& key, const std::string& defaultValue);

    /// Copies the pacing values out of the server's last answer.
    void PullAdSettings();
    /// Tries twice a second until the web service exists.
    void RegisterPullRequestFinishedHandler();
    /// Asks the web service for a pull in three seconds, or as soon after as it exists.
    void PullRequestLater();
    void PullRequestIfAvailable();

    bool fullScreenAdShowing = false;

protected:
    void OnNewGameState() override {}
    std::string GetStorageKey() const override { return StorageKey; }
    StorageLifecycle GetLifecycle() const override { return StorageLifecycle::Forever; }

private:
    TimerPtr pullRequestTimer;
    TimerPtr registerHandlerTimer;
};

} // namespace KestrelEngine::Ads
