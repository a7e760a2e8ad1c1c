/*
 * Creates UTC clock timers through TimerManager and cancels them. Stop also clears the caller's
 * pointer, so null tells the caller that no timer is running.
 */
#include "services/ads/AdTimers.h"

#include "core/scheduling/TimerManager.h"

namespace KestrelEngine::Ads::AdTimers {

TimerPtr Repeat(double seconds, Action<> action) {
    const TimeSpan interval = TimeSpan::FromSeconds(seconds);
    return TimerManager::Instance()->CreateClockTimer(DateTimeKind::Utc, DateTime::UtcNow() + interval, interval,
                                                      std::move(action));
}

void Stop(TimerPtr& timer) {
    if (timer)
        timer->Cancel();
    timer = nullptr;
}

} // namespace KestrelEngine::Ads::AdTimers
