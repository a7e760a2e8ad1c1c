/*
 * Supplies the current clock from the process state, a system clock by default, and the steps of
 * the virtual one. Wall time and elapsed time come from separate sources, so that setting the wall
 * clock does not disturb measured durations.
 */
#include "engine/base/Clock.h"

#include "engine/base/Process.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Vantor {
namespace {

class SystemClock : public Clock {
public:
    std::int64_t UtcTicks() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
    }

    std::int64_t UtcOffsetTicks(std::int64_t utcTicks) const override {
        const std::time_t instant = (utcTicks - UnixEpochTicks) / TicksPerSecond;
        std::tm local{};
        // `tm_gmtoff` is in seconds east of UTC: 7200 becomes 72,000,000,000 ticks. An instant
        // that cannot be converted counts as UTC.
        return localtime_r(&instant, &local) ? local.tm_gmtoff * TicksPerSecond : 0;
    }

    double RealSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

struct InstalledClock {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
};

} // namespace

Clock& Clock::Current() {
    // The reference does not keep the clock alive, so fetch it again after `Install`.
    return *Process::State<InstalledClock>().clock;
}

void Clock::Install(std::shared_ptr<Clock> clock) {
    Process::State<InstalledClock>().clock = std::move(clock);
}

void VirtualClock::Advance(double seconds) {
    // Rounds to whole ticks, then lets `Skip` move the wall clock equally.
    realTicks += std::llround(seconds * TicksPerSecond);
    Skip(seconds);
}

void VirtualClock::Skip(double seconds) {
    utcTicks += std::llround(seconds * TicksPerSecond);
}

} // namespace Vantor
