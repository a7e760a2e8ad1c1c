#pragma once

#include "core/economy/Currencies.h"

/// What the building popup charges to finish work at once.
namespace MTR::SpeedUpPrices {

/// One gold, and one more for every full 50 minutes.
Currencies InGold(int secondsLeft);
/// A tenth of what the city earns in the time left, times the server's factor. Not rounded to whole cash.
Currencies InCash(int secondsLeft, float cashProfitPerHour, float serverFactor);

} // namespace MTR::SpeedUpPrices
