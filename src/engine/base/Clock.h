#pragma once

#include <cstdint>
#include <memory>

namespace Vantor {

/// The device's clocks. Ticks are 100 ns, counted from the start of year 1.
class Clock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// The system's clock unless another was installed.
    static Clock& Current();
    static void Install(std::shared_ptr<Clock> clock);

    virtual ~Clock() = default;

    /// The wall clock, which the player can set.
    virtual std::int64_t UtcTicks() const = 0;
    /// Local time minus UTC at the given instant.
    virtual std::int64_t UtcOffsetTicks(std::int64_t utcTicks) const = 0;
    /// Seconds since start-up; never goes back.
    virtual double RealSeconds() const = 0;
};

/// A clock that moves only when told to.
class VirtualClock : public Clock {
public:
    std::int64_t UtcTicks() const override { return utcTicks; }
    std::int64_t UtcOffsetTicks(std::int64_t) const override { return utcOffsetTicks; }
    double RealSeconds() const override { return double(realTicks) / TicksPerSecond; }

    /// Time passes.
    void Advance(double seconds);
    /// Only the wall clock moves, forwards or back.
    void Skip(double seconds);

    std::int64_t utcTicks = 638'853'840'000'000'000; // 2025-06-13 04:00, well out of the Christmas season
    std::int64_t utcOffsetTicks = 0;

private:
    std::int64_t realTicks = 0;
};

} // namespace Vantor
