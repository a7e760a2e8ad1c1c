#pragma once

namespace KestrelEngine {

/// The flow that asks the player for a store rating.
class IRatingRequestManager {
public:
    virtual ~IRatingRequestManager() = default;

    /// Something happened that is worth a prompt.
    virtual void NotifyInterestingEvent() = 0;
};

} // namespace KestrelEngine
