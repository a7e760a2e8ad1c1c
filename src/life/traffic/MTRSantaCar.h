#pragma once

#include "world/vehicles/Vehicle.h"

namespace MTR {

/// A car like any other, except that it carries Christmas gifts and no ordinary balloons.
class MTRSantaCar : public Vehicle {};

} // namespace MTR
