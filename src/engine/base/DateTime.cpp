/*
 * Turns tick counts into calendar parts and text, and back. Reading and writing share one small
 * pattern language: TakeToken cuts a pattern into runs, WriteToken turns a run into text, and
 * ReadToken stores its digits in a Fields, whose Ticks() checks the parts and makes the count. The
 * constructor from parts uses that same check and throws when it fails. Moving a time by a span
 * ends in AddTicks, which stops at the limits.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <chrono>
#include <ostream>

namespace Vantor {
namespace {

constexpr std::string_view GeneralPattern = "MM/dd/yyyy HH:mm:ss";
constexpr std::string_view FieldLetters = "yMdHhmsf";
constexpr std::size_t FractionDigits = 7;
constexpr std::int64_t DaysBeforeUnixEpoch = Clock::UnixEpochTicks / TimeSpan::TicksPerDay;

// Parts that a pattern leaves out keep these defaults, so "HH:mm" gives a time on the first day of
// year 1.
struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fractionTicks = 0;

    std::optional<std::int64_t> Ticks() const {
        const auto within = [](std::int64_t value, std::int64_t low, std::int64_t high) {
            return value >= low && value <= high;
        };
        if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
            !within(minute, 0, 59) || !within(second, 0, 59) || !within(fractionTicks, 0, TimeSpan::TicksPerSecond - 1))
            return std::nullopt;
        // The checks above let day 31 through for any month; ok() is what turns down February 30,
        // or February 29 in a common year.
        const auto date = std::chrono::year(year) / month / day;
        if (!date.ok())
            return std::nullopt;
        const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
        return days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks() + fractionTicks;
    }
};

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// Takes a run of one field letter, or one literal character, off the front of the pattern.
std::string_view TakeToken(std::string_view& pattern) {
    const bool isField = FieldLetters.find(pattern[0]) != std::string_view::npos;
    // For a run that reaches the end, find_first_not_of gives npos and substr takes the rest.
    // "yyyy-MM" comes apart as "yyyy", "-" and "MM".
    const std::string_view token = pattern.substr(0, isField ? pattern.find_first_not_of(pattern[0]) : 1);
    pattern.remove_prefix(token.size());
    return token;
}

std::string WriteToken(DateTime time, std::string_view token) {
    const auto padded = [&](int value) { return ToText(value, std::string(token.size(), '0')); };
    switch (token[0]) {
    case 'y':
        return padded(token.size() <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
        return padded(time.Month());
    case 'd':
        return padded(time.Day());
    case 'H':
        return padded(time.Hour());
    case 'h':
        // Hours 0 and 12 both show as 12, and 13 as (13 + 11) % 12 + 1 = 1.
        return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
        return padded(time.Minute());
    case 's':
        return padded(time.Second());
    case 'f':
        // Cut, not rounded, so the fraction cannot carry into the seconds: 9,999,999 ticks under
        // "fff" give "999".
        return ToText(time.Ticks() % TimeSpan::TicksPerSecond, "D7").substr(0, token.size());
    default:
        return std::string(token);
    }
}

bool ReadToken(std::string_view text, std::string_view token, Fields& fields) {
    if (FieldLetters.find(token[0]) == std::string_view::npos)
        return text == token;
    if (text.size() != token.size() || text.size() > FractionDigits ||
        text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const int value = Strings::ParseInt(text);
    switch (token[0]) {
    case 'h':
        // Without a half-day marker the hour counts as before noon.
        fields.hour = value % 12;
        return value <= 12;
    case 'f':
        // Zeros on the right turn the digits into ticks: "5" becomes 5000000, half a second.
        fields.fractionTicks = Strings::ParseInt(std::string(text).append(FractionDigits - text.size(), '0'));
        return true;
    default:
        // The two lists run in parallel, so a letter's index picks its member. Ranges are left to
        // Fields::Ticks(), which sees the day together with its month and year.
        constexpr std::string_view Letters = "yMdHms";
        constexpr int Fields::*Members[] = {&Fields::year, &Fields::month,  &Fields::day,
                                            &Fields::hour, &Fields::minute, &Fields::second};
        fields.*Members[Letters.find(token[0])] = value;
        return true;
    }
}

/// Removes a closing "Z" or "+01:00" and gives its offset from UTC.
TimeSpan TakeZone(std::string& text) {
    constexpr std::size_t OffsetLength = 6;
    if (text.ends_with('Z')) {
        text.pop_back();
    } else if (text.size() > OffsetLength) {
        const std::size_t start = text.size() - OffsetLength;
        const char sign = text[start];
        // A date alone also has a '-' six places from its end: "2025-06-13" offers "06-13", which
        // fails on the ':' and leaves the text whole.
        const auto offset = DateTime::TryParseExact(text.substr(start + 1), "HH:mm");
        if (offset && (sign == '+' || sign == '-')) {
            text.resize(start);
            return sign == '+' ? offset->TimeOfDay() : -offset->TimeOfDay();
        }
    }
    return {};
}

} // namespace

DateTime::DateTime(std::int64_t ticks) : ticks(ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("There is no such date or time.");
}

// Parts that name no real time become -1, which the tick constructor answers with its exception.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : DateTime(
          Fields{year, month, day, hour, minute, second, millisecond * TimeSpan::TicksPerMillisecond}.Ticks().value_or(
              -1)) {}

DateTime DateTime::UtcNow() {
    return DateTime().AddTicks(Clock::Current().UtcTicks());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UnixEpoch() {
    return DateTime(Clock::UnixEpochTicks);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    std::string local = Strings::Trim(text);
    const TimeSpan zone = TakeZone(local);
    const std::size_t point = local.find('.');
    // One f for each digit after the point, since TryParseExact wants text and pattern of equal
    // length. More than seven digits fail in ReadToken.
    const std::string fraction = point == std::string::npos ? "" : "." + std::string(local.size() - point - 1, 'f');
    // A positive zone is ahead of UTC, hence the subtraction: "2025-06-13T04:00:00+02:00" gives
    // 02:00.
    for (const std::string date : {"MM/dd/yyyy", "yyyy-MM-dd"})
        for (const char* time : {"", " HH:mm:ss", "THH:mm:ss", " HH:mm", "THH:mm"})
            if (const auto parsed = TryParseExact(local, date + time + fraction))
                return *parsed - zone;
    return std::nullopt;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // A token takes as many characters as it is long, so equal lengths here make both views run
    // out together.
    if (text.size() != pattern.size())
        return std::nullopt;
    Fields fields;
    while (!pattern.empty()) {
        const std::string_view token = TakeToken(pattern);
        if (!ReadToken(text.substr(0, token.size()), token, fields))
            return std::nullopt;
        text.remove_prefix(token.size());
    }
    const auto ticks = fields.Ticks();
    return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

std::string DateTime::ToString() const {
    return ToString(GeneralPattern);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty())
        text += WriteToken(*this, TakeToken(pattern));
    return text;
}

int DateTime::Year() const {
    return int(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    return int(unsigned(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return int(unsigned(CalendarDate(ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

// January 1, 1970 is day 719162 counted from 0, and 719163 % 7 = 4 is Thursday.
DayOfWeek DateTime::DayOfWeek() const {
    // Year 1 began on a Monday.
    return Vantor::DayOfWeek((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::ToLocalTime() const {
    return AddTicks(Clock::Current().UtcOffsetTicks(ticks));
}

DateTime DateTime::ToUniversalTime() const {
    // The offset belongs to the UTC instant, which a first guess has to find.
    const std::int64_t guess = ticks - Clock::Current().UtcOffsetTicks(ticks);
    // Where +1 hour becomes +2 at 01:00 UTC, local 01:30 that day is first looked up as if it were
    // UTC and gets +2. The guess, 23:30 the day before, gets +1, so the result is 00:30.
    return AddTicks(-Clock::Current().UtcOffsetTicks(guess));
}

DateTime DateTime::AddTicks(std::int64_t count) const {
    // The count is clamped before the sum, so even the largest int64 cannot overflow it.
    return DateTime(ticks + std::clamp(count, -ticks, MaxTicks - ticks));
}

DateTime DateTime::operator-(TimeSpan span) const {
    // The lowest int64 has no positive counterpart, so the span is raised to -MaxTicks before it
    // is negated. That loses nothing, as no move between two valid times is longer.
    return AddTicks(-std::max(span.Ticks(), -MaxTicks));
}

std::ostream& operator<<(std::ostream& stream, DateTime value) {
    return stream << value.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}

} // namespace Vantor
