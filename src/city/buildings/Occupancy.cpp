/*
 * Steps an occupancy by at most one, clamps it to the capacity, and then cuts it by the power
 * shortage.
 */
#include "city/buildings/Occupancy.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace MTR::Occupancy {

int Next(int current, int capacity, bool reachable, int supply, int taken, int powerShortage) {
    const int change = !reachable || supply < taken ? -1 : supply > taken ? 1 : 0;
    const int wanted = std::max(0, std::min(current + change, capacity));
    // Rounds down: 10 wanted at a shortage of 25 percent leaves 750 / 100 = 7.
    return (100 - powerShortage) * wanted / 100;
}

double WaitAfterChange() {
    return Vantor::Random::Range(1.f, 3.f);
}

double WaitAfterNoChange() {
    return Vantor::Random::Range(2.f, 30.f);
}

} // namespace MTR::Occupancy
