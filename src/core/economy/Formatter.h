#pragma once

#include "core/Namespaces.h"
#include "engine/base/Culture.h"
#include "engine/base/Decimal.h"

#include <string>

namespace KestrelEngine {

/// Numbers as the player reads them, in the culture of the chosen language.
class Formatter {
public:
    static Formatter& Instance();

    const std::string& CurrentLocaleIdentifier() const { return currentLocaleIdentifier; }
    /// Throws for an identifier that the platform does not know, and then changes nothing.
    void Reset(const std::string& localeIdentifier);
    /// The language's name in that language.
    std::string CurrentLanguage() const;

    int DefaultGameCurrencyPrecision() const { return defaultGameCurrencyPrecision; }
    void SetDefaultGameCurrencyPrecision(int precision) { defaultGameCurrencyPrecision = precision; }

    /// Without group separators.
    std::string Integer(std::int64_t value) const;
    /// Rounded down: 0.256 is "25%".
    std::string Percentage(float fraction) const;

    /// With group separators and halves rounded away from zero: "1,234,567", "$ 1,234,567.00".
    std::string GameCurrency(Decimal value) const;
    std::string GameCurrency(Decimal value, int precision) const;
    std::string GameCurrency(Decimal value, const std::string& symbol) const;
    std::string GameCurrency(Decimal value, const std::string& symbol, int precision) const;
    /// As the device writes real money.
    std::string RealCurrency(Decimal value, const std::string& currencyCode) const;

    /// "01 days, 01 hours, 01 minutes and 01 seconds"
    std::string RemainingTime(std::int64_t seconds) const;

private:
    std::string currentLocaleIdentifier = "en-US";
    Culture culture{currentLocaleIdentifier};
    int defaultGameCurrencyPrecision = 0;
};

} // namespace KestrelEngine
