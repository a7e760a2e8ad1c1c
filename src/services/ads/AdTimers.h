#pragma once

#include "core/scheduling/Timer.h"

/// The repeating wall-clock timers of the advertising code.
namespace KestrelEngine::Ads::AdTimers {

/// First after `seconds`, then at that interval.
TimerPtr Repeat(double seconds, Action<> action);
/// Cancels and forgets it, if there is one.
void Stop(TimerPtr& timer);

} // namespace KestrelEngine::Ads::AdTimers
