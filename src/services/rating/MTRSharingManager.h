#pragma once

#include "core/scheduling/Timer.h"
#include "core/state/StatefulSingleton.h"

namespace MTR {

/// Hides the HUD's invite-friends button for two hours after each share.
class MTRSharingManager : public StatefulSingleton<MTRSharingManager>, public Trackable {
public:
    static constexpr char StorageKey[] = "MTRSharingManager";

    MTRSharingManager() { Persist("_lastShareTime", _lastShareTime); }

    /// Shows or hides the button, now and every 20 seconds from now on.
    void CheckShareAvailable();
    void SetShared();

protected:
    void OnNewGameState() override {}
    std::string GetStorageKey() const override { return StorageKey; }
    StorageLifecycle GetLifecycle() const override { return StorageLifecycle::Player; }

private:
    /// UTC file time; 0 is never.
    std::int64_t _lastShareTime = 0;
    TimerPtr _timer;
};

} // namespace MTR
