#pragma once

#include "core/economy/Currencies.h"
#include "engine/base/Action.h"

namespace MTR {

/// Told whether a purchase went through, and what was spent on it.
using PurchaseCallback = Action<bool, const Currencies&>;

} // namespace MTR
