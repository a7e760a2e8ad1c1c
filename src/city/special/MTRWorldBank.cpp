/*
 * Gives the world bank its own early upgrade prices and its upgrade times.
 */
#include "city/special/MTRWorldBank.h"

#include "city/special/SpecialChain.h"

namespace MTR {

Currencies MTRWorldBank::UpgradeCost() const {
    constexpr int FirstPrices[] = {75'000, 187'500, 350'000, 500'000};
    // Levels 0 to 3 use the table; without this test CashPriceAt would repeat 500,000 for all
    // later levels.
    return currentLevel < std::ssize(FirstPrices) ? SpecialChain::CashPriceAt(currentLevel, FirstPrices)
                                                  : MTRCommercialBuilding::UpgradeCost();
}

int MTRWorldBank::UpgradeTime() const {
    return SpecialChain::UpgradeSecondsAt(currentLevel);
}

} // namespace MTR
