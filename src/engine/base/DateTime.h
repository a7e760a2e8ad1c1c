#pragma once

#include "engine/base/TimeSpan.h"

#include <iosfwd>
#include <optional>
#include <string_view>

namespace Vantor {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A Gregorian date and time of day, in ticks of 100 ns from the start of year 1 to the end of year 9999. Whether it
/// is UTC or local is up to its holder. Constructors throw `std::out_of_range`; arithmetic stops at the limits.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime UtcNow();
    /// Local time.
    static DateTime Now();
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch();
    /// A file time counts ticks from the start of 1601.
    static DateTime FromFileTime(std::int64_t fileTime) { return DateTime(FileTimeEpochTicks).AddTicks(fileTime); }
    std::int64_t ToFileTime() const { return ticks - FileTimeEpochTicks; }

    /// Reads the general text of `ToString()`, or ISO 8601 ("2025-06-13", "2025-06-13T04:00:00.5Z"; a time with an
    /// offset becomes UTC).
    static std::optional<DateTime> TryParse(std::string_view text);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    /// "MM/dd/yyyy HH:mm:ss"
    std::string ToString() const;
    /// The pattern's fields are yyyy, MM, dd, HH, hh (12-hour clock), mm, ss and f to fffffff; the rest is literal.
    std::string ToString(std::string_view pattern) const;

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Vantor::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// Takes this as UTC.
    DateTime ToLocalTime() const;
    /// Takes this as local time.
    DateTime ToUniversalTime() const;

    DateTime AddTicks(std::int64_t count) const;
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t FileTimeEpochTicks = 504'911'232'000'000'000;

    std::int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& stream, DateTime value);

} // namespace Vantor
