#pragma once

#include "core/services/Singleton.h"
#include "services/analytics/GameEvents.h"

namespace KestrelEngine::Tracking {

/// Hands each event to the game's trackers. The game interface must be bound before the first use.
///
///     Trackers::Instance().Track(ScreenView("Tutorial"));
class Trackers : public Singleton<Trackers> {
public:
    Trackers();

    void Track(const IGameEvent& gameEvent);
    void RemovedTracker(ITracker& tracker);

private:
    std::vector<ITracker*> _trackers;
};

} // namespace KestrelEngine::Tracking
