#pragma once

/// The rule by which residents and employees come and go, one at a time.
namespace MTR::Occupancy {

/// One more while the city has `supply` beyond those it has `taken`; one fewer when it has too few, or the building
/// is not `reachable`. A power shortage, in percent, then sends that share away.
int Next(int current, int capacity, bool reachable, int supply, int taken, int powerShortage);

/// Game seconds until the next step; random.
double WaitAfterChange();
double WaitAfterNoChange();

} // namespace MTR::Occupancy
