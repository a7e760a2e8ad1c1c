#pragma once

#include "core/scheduling/Timer.h"
#include "core/services/SingletonComponent.h"
#include "engine/base/DateTime.h"

namespace KestrelEngine {

/// Which wall clock a time is on. Unspecified counts as local.
enum class DateTimeKind { Unspecified, Utc, Local };

/// Calls actions on engine time (game timers) or on the wall clock (clock timers). A timer fires at most once a frame
/// and skips the firings it missed. Kept across scene loads; nothing is stored.
class TimerManager : public SingletonComponent<TimerManager> {
public:
    template <class Instant, class Span>
    class ScheduledTimer : public Timer {
    public:
        ScheduledTimer(Instant fireTime, Span interval, bool repeating, Vantor::Action<> action)
            : Timer(std::move(action)), _fireTime(fireTime), _interval(interval), _repeating(repeating) {}

        Instant FireTime() const { return _fireTime; }
        void SetFireTime(Instant time) { _fireTime = time; }
        Span Interval() const { return _interval; }
        void SetInterval(Span interval) { _interval = interval; }
        bool Repeating() const { return _repeating; }
        int CompareTo(const ScheduledTimer& other) const {
            return _fireTime < other._fireTime ? -1 : other._fireTime < _fireTime;
        }

    private:
        Instant _fireTime;
        Span _interval;
        bool _repeating;
    };

    using GameTimer = ScheduledTimer<float, float>;
    using ClockTimer = ScheduledTimer<DateTime, TimeSpan>;

    TimerPtr CreateGameTimer(float interval, Action<> action);
    TimerPtr CreateGameTimer(float interval, bool fireNow, Action<> action);
    TimerPtr CreateGameTimer(float delay, float interval, Action<> action);
    TimerPtr CreateOnceGameTimer(float delay, Action<> action);

    /// Repeating, counted from today's midnight plus `offset`. An interval that is not positive throws.
    TimerPtr CreateClockTimer(DateTimeKind kind, TimeSpan interval, Action<> action);
    TimerPtr CreateClockTimer(DateTimeKind kind, TimeSpan offset, TimeSpan interval, Action<> action);
    /// Repeating, first at `fireTime`.
    TimerPtr CreateClockTimer(DateTimeKind kind, DateTime fireTime, TimeSpan interval, Action<> action);
    /// Once.
    TimerPtr CreateClockTimer(DateTimeKind kind, DateTime fireTime, Action<> action);

    void OnCreate() override;
    void OnFrame() override;
    void OnRemoved() override;

private:
    TimerPtr Schedule(DateTimeKind kind, std::shared_ptr<ClockTimer> timer);

    std::vector<std::shared_ptr<GameTimer>> _gameTimers;
    std::vector<std::shared_ptr<ClockTimer>> _utcClockTimers;
    std::vector<std::shared_ptr<ClockTimer>> _localClockTimers;
};

} // namespace KestrelEngine
