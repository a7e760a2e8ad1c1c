/*
 * Prices the remaining time in gold or in cash, each with a lower limit, so that even zero or
 * negative seconds cost something.
 */
#include "ui/building/SpeedUpPrices.h"

#include "city/economy/CurrencyNames.h"
#include "engine/base/Math.h"

namespace MTR::SpeedUpPrices {

Currencies InGold(int secondsLeft) {
    constexpr int MinutesPerGold = 50;
    // A started minute counts as a whole one: 2940 seconds are 49 minutes and cost 1 gold, 2941
    // count as 50 and cost 2.
    const int minutes = std::max(0, Math::CeilToInt(float(secondsLeft) / 60));
    return {CurrencyNames::Gold, minutes / MinutesPerGold + 1};
}

Currencies InCash(int secondsLeft, float cashProfitPerHour, float serverFactor) {
    constexpr float LeastProfitPerHour = 10000;
    constexpr int LeastSeconds = 60;
    constexpr float LeastPrice = 750;
    const float profit = Math::Round(std::max(LeastProfitPerHour, cashProfitPerHour));
    const float seconds = float(std::max(secondsLeft, LeastSeconds));
    // With a profit of 20000 and a factor of 1, 3600 seconds cost 2000. At 60 seconds the formula
    // gives about 33, so the minimum of 750 applies.
    const float price = std::max(LeastPrice, serverFactor * profit * seconds / 60 / 60 / 10);
    return {CurrencyNames::Cash, Decimal(price)};
}

} // namespace MTR::SpeedUpPrices
