/*
 * Builds time spans from fractional counts of a unit and writes them as text. The From functions
 * differ just in the ticks per unit that they pass to FromUnits.
 */
#include "engine/base/TimeSpan.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace Vantor {
namespace {

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    // Whole units are converted exactly: the seconds since year 1 have more ticks than a double has digits.
    const double whole = std::trunc(count);
    // One unit is held back so that adding the fraction cannot overflow.
    const std::int64_t unitsInRange = std::numeric_limits<std::int64_t>::max() / ticksPerUnit - 1;
    const double limit = double(unitsInRange);
    // Written as a negated "less than" so that NaN takes this branch too.
    if (!(std::abs(whole) < limit))
        return TimeSpan(Math::ToInt64(count * double(ticksPerUnit)));
    // For 1.5 seconds this is 10,000,000 + 5,000,000 ticks.
    return TimeSpan(std::int64_t(whole) * ticksPerUnit + std::llround((count - whole) * double(ticksPerUnit)));
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

std::string TimeSpan::ToString() const {
    // The sign is written once, here, and the parts below go without theirs: minus 36 hours gives
    // "-1.12:00:00".
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0)
        text += Format("{0}.", std::abs(Days()));
    text += Format("{0:D2}:{1:D2}:{2:D2}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    // A second has 10,000,000 ticks, hence seven digits.
    if (const std::int64_t fraction = ticks % TicksPerSecond)
        text += Format(".{0:D7}", std::abs(fraction));
    return text;
}

} // namespace Vantor
