/*
 * Keeps timers in three lists, one on engine time and two on wall clocks, and fires the due ones
 * from `OnFrame`. Each creation call works out an absolute first fire time, if it was not given
 * one, and appends to a list. `FireDue` then drops cancelled timers, runs the due ones by fire
 * time, and moves each on or cancels it. A timer cancelled between passes stays in its list until
 * the next one.
 */
#include "core/scheduling/TimerManager.h"

#include "engine/scene/Time.h"

#include <stdexcept>
#include <utility>

namespace KestrelEngine {
namespace {

void RequirePositive(TimeSpan interval) {
    if (interval.Ticks() <= 0)
        throw std::invalid_argument("A repeating clock timer needs a positive interval.");
}

/// The first of `time`, `time` + `interval`, ... that is not before `earliest`.
DateTime Advance(DateTime time, TimeSpan interval, DateTime earliest) {
    RequirePositive(interval);
    const std::int64_t behind = std::max<std::int64_t>(0, (earliest - time).Ticks());
    // Rounds up to whole intervals: from 0 by 10, an `earliest` of 25 gives (25 + 9) / 10 * 10 =
    // 30, and 20 gives 20 itself. An `earliest` before `time` gives `time`.
    return time.AddTicks((behind + interval.Ticks() - 1) / interval.Ticks() * interval.Ticks());
}

float NextFireTime(const TimerManager::GameTimer& timer, float now) {
    // A late timer fires once more in the next frame rather than once per missed interval: due at
    // 10, interval 2, now 15 gives 15, not 12.
    return std::max(timer.FireTime() + timer.Interval(), now);
}

DateTime NextFireTime(const TimerManager::ClockTimer& timer, DateTime now) {
    // The extra tick puts the result strictly after `now`, so a firing exactly on time does not
    // come up again for the same instant.
    return Advance(timer.FireTime() + timer.Interval(), timer.Interval(), now.AddTicks(1));
}

template <class Scheduled, class Instant>
void FireDue(std::vector<std::shared_ptr<Scheduled>>& timers, Instant now) {
    std::erase_if(timers, [](const auto& timer) { return timer->IsCancelled(); });
    // Actions may create timers, which grows `timers`, so they run from this copy. One added to
    // the same list waits for its next pass.
    std::vector<std::shared_ptr<Scheduled>> due;
    for (const auto& timer : timers)
        if (timer->FireTime() <= now)
            due.push_back(timer);
    // Stable, so timers with equal fire times run in the order of creation.
    std::ranges::stable_sort(due, {}, &Scheduled::FireTime);

    for (const auto& timer : due) {
        Log::Guarded(timer->Action());
        if (timer->Repeating())
            timer->SetFireTime(NextFireTime(*timer, now));
        else
            timer->Cancel();
    }
}

template <class Scheduled>
void CancelAll(std::vector<std::shared_ptr<Scheduled>>& timers) {
    // The list is emptied first, so code that runs while an action is destroyed does not change a
    // list being walked.
    for (const auto& timer : std::exchange(timers, {}))
        timer->Cancel();
}

} // namespace

TimerPtr TimerManager::CreateGameTimer(float interval, Action<> action) {
    return CreateGameTimer(interval, interval, std::move(action));
}

TimerPtr TimerManager::CreateGameTimer(float interval, bool fireNow, Action<> action) {
    return CreateGameTimer(fireNow ? 0.f : interval, interval, std::move(action));
}

TimerPtr TimerManager::CreateGameTimer(float delay, float interval, Action<> action) {
    return _gameTimers.emplace_back(
        std::make_shared<GameTimer>(float(Time::Now()) + delay, interval, true, std::move(action)));
}

TimerPtr TimerManager::CreateOnceGameTimer(float delay, Action<> action) {
    return _gameTimers.emplace_back(
        std::make_shared<GameTimer>(float(Time::Now()) + delay, 0.f, false, std::move(action)));
}

TimerPtr TimerManager::CreateClockTimer(DateTimeKind kind, TimeSpan interval, Action<> action) {
    return CreateClockTimer(kind, TimeSpan(), interval, std::move(action));
}

TimerPtr TimerManager::CreateClockTimer(DateTimeKind kind, TimeSpan offset, TimeSpan interval, Action<> action) {
    const DateTime now = kind == DateTimeKind::Utc ? DateTime::UtcNow() : DateTime::Now();
    // Offset 6 h, interval 8 h and a time of 15:00 give 22:00, from the series 6, 14, 22. An
    // offset still ahead today is itself the first firing.
    return CreateClockTimer(kind, Advance(now.Date() + offset, interval, now), interval, std::move(action));
}

TimerPtr TimerManager::CreateClockTimer(DateTimeKind kind, DateTime fireTime, TimeSpan interval, Action<> action) {
    // Refused here, because otherwise the first firing would throw out of `FireDue` and leave the
    // rest of that pass undone.
    RequirePositive(interval);
    return Schedule(kind, std::make_shared<ClockTimer>(fireTime, interval, true, std::move(action)));
}

TimerPtr TimerManager::CreateClockTimer(DateTimeKind kind, DateTime fireTime, Action<> action) {
    return Schedule(kind, std::make_shared<ClockTimer>(fireTime, TimeSpan(), false, std::move(action)));
}

TimerPtr TimerManager::Schedule(DateTimeKind kind, std::shared_ptr<ClockTimer> timer) {
    return (kind == DateTimeKind::Utc ? _utcClockTimers : _localClockTimers).emplace_back(std::move(timer));
}

void TimerManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (!_isValidNewInstance)
        return;
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
}

void TimerManager::OnFrame() {
    FireDue(_gameTimers, float(Time::Now()));
    FireDue(_utcClockTimers, DateTime::UtcNow());
    if (!_localClockTimers.empty())
        FireDue(_localClockTimers, DateTime::Now());
}

void TimerManager::OnRemoved() {
    SingletonComponent::OnRemoved();
    CancelAll(_gameTimers);
    CancelAll(_utcClockTimers);
    CancelAll(_localClockTimers);
}

} // namespace KestrelEngine
