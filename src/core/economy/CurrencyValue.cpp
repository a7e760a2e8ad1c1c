/*
 * Turns text into a currency entry, an entry into text, and rounds its value. Rounding returns a
 * new entry of the same currency and leaves the old one as it was.
 */
#include "core/economy/CurrencyValue.h"

namespace KestrelEngine {
namespace {

Decimal ToWhole(Decimal value, RoundingMethod method) {
    switch (method) {
    case RoundingMethod::Nearest:
        return value.Round();
    case RoundingMethod::Floor:
        return value.Floor();
    case RoundingMethod::Ceiling:
        return value.Ceiling();
    }
    return value;
}

} // namespace

CurrencyValue CurrencyValue::Parse(std::string currency, const std::string& stringValue) {
    return {std::move(currency), stringValue.empty() ? AbsentValue() : Decimal::Parse(stringValue)};
}

Decimal CurrencyValue::AbsentValue() {
    return 0.0_m;
}

CurrencyValue CurrencyValue::Round(RoundingMethod method, int precision) const {
    // Zero and negative precisions both round to a whole number. Otherwise the value is scaled up,
    // rounded and scaled back: 2.25 at precision 1 under Nearest becomes 22.5, then 22, then 2.2.
    if (precision <= 0)
        return {currency, ToWhole(value, method)};
    Decimal factor = 1.0_m;
    for (int place = 0; place < precision; ++place)
        factor *= 10.0_m;
    return {currency, ToWhole(value * factor, method) / factor};
}

std::string CurrencyValue::ToString() const {
    return currency + ":" + value.ToString();
}

} // namespace KestrelEngine
