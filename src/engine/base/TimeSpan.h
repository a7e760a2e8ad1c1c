/*
 * Holds a length of time as one signed 64-bit tick count, from which the rest is worked out. The
 * component getters cut it into whole days, hours and so on, the Total getters express all of it
 * in one unit, and arithmetic and comparison work on the ticks directly.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Vantor {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    // The parts need not be in clock range: (0, 90, 0) is an hour and a half. The 64-bit constants
    // keep the products from being computed as int.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    /// To the nearest tick; saturating.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return ticks; }

    // The components, each with the sign of the whole.
    constexpr int Days() const { return int(ticks / TicksPerDay); }
    // Division and remainder both round towards zero, so minus 90 seconds has Minutes() -1 and
    // Seconds() -30.
    constexpr int Hours() const { return int(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return int(ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return double(ticks) / TicksPerDay; }
    // For 90 minutes this is 1.5, where Hours() is 1. Beyond 2^53 ticks, about 28 years, a double
    // can no longer hold every tick.
    constexpr double TotalHours() const { return double(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return double(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return double(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return double(ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    // Unlike the From functions, the operators do not saturate: the caller must make sure that the
    // result fits in 64 bits.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    // Also supplies ==. The order is signed, so minus two seconds comes before one second.
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

} // namespace Vantor
