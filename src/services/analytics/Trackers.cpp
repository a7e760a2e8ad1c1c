/*
 * Passes events on to the trackers that the game interface named when this singleton was made.
 */
#include "services/analytics/Trackers.h"

#include "services/BoundGameInterface.h"

namespace KestrelEngine::Tracking {

Trackers::Trackers() : _trackers(BoundGameInterface().GetProviders<ITracker>()) {}

void Trackers::Track(const IGameEvent& gameEvent) {
    // Loops over a copy, so a tracker may call `RemovedTracker` from inside `Track`.
    for (ITracker* tracker : std::vector(_trackers))
        tracker->Track(gameEvent);
}

void Trackers::RemovedTracker(ITracker& tracker) {
    std::erase(_trackers, &tracker);
}

} // namespace KestrelEngine::Tracking
