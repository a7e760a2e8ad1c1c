/*
 * Turns numbers into display text. One shared instance keeps the culture and the default
 * precision, so a change to either shows in later calls from anywhere. Real money bypasses both
 * and goes to the native bindings.
 */
#include "core/economy/Formatter.h"

#include "core/interfaces/MultiplatformManager.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace KestrelEngine {

Formatter& Formatter::Instance() {
    return Process::State<Formatter>();
}

void Formatter::Reset(const std::string& localeIdentifier) {
    if (localeIdentifier == currentLocaleIdentifier)
        return;
    // The culture is built before the identifier is stored. If that throws, both members keep
    // their old, matching values.
    culture = Culture(localeIdentifier);
    currentLocaleIdentifier = localeIdentifier;
}

std::string Formatter::CurrentLanguage() const {
    const Culture parent = culture.Parent();
    // For "en-US" the parent "en" gives the name without the region. A culture with no language
    // above it has the invariant one as parent, so its own name is used.
    return (parent.IsInvariant() ? culture : parent).NativeName();
}

std::string Formatter::Integer(std::int64_t value) const {
    return Format(culture, "{0}", value);
}

std::string Formatter::Percentage(float fraction) const {
    return Integer(Math::FloorToInt(fraction * 100.f)) + "%";
}

std::string Formatter::GameCurrency(Decimal value) const {
    return GameCurrency(value, defaultGameCurrencyPrecision);
}

std::string Formatter::GameCurrency(Decimal value, int precision) const {
    // The other overloads end here. Precision 2 makes the format "N2".
    return FormatArgument(value).ToString("N" + std::to_string(precision), culture);
}

std::string Formatter::GameCurrency(Decimal value, const std::string& symbol) const {
    return GameCurrency(value, symbol, defaultGameCurrencyPrecision);
}

std::string Formatter::GameCurrency(Decimal value, const std::string& symbol, int precision) const {
    return (symbol.empty() ? "" : symbol + " ") + GameCurrency(value, precision);
}

std::string Formatter::RealCurrency(Decimal value, const std::string& currencyCode) const {
    return MultiplatformManager::Instance().NativeBindings().FormatCurrency(value, currencyCode);
}

std::string Formatter::RemainingTime(std::int64_t seconds) const {
    // Negative input counts as zero. 90061 seconds split into one of each unit.
    const TimeSpan span = TimeSpan::FromSeconds(double(std::max<std::int64_t>(seconds, 0)));
    return Format("{0:D2} days, {1:D2} hours, {2:D2} minutes and {3:D2} seconds", span.Days(), span.Hours(),
                  span.Minutes(), span.Seconds());
}

} // namespace KestrelEngine
