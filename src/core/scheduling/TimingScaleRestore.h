#pragma once

#include "core/scheduling/Timing.h"

namespace Kestrel::Scheduling {

/// Counts a recorded window of faster running that went on while the game was closed. Must be created before `Timing`.
class TimingScaleRestore : public Component {
public:
    static constexpr const char* StoredScaleKey = "Scale";
    static constexpr const char* ScaleUntilKey = "ScaleUntilTick";

    static TimingScaleRestore* Instance();

    /// Runs the clock at `scale` and records the window. Does nothing without a clock or for an end in the past.
    void SetScaleUntil(double scale, DateTime untilUtc);

    void OnCreate() override;

    KestrelEngine::StorageLifecycle StorageLifecycle = KestrelEngine::StorageLifecycle::Game;
    std::string StorageKey = "Timing";
};

} // namespace Kestrel::Scheduling
