#pragma once

#include "core/economy/Currencies.h"

namespace MTR {
class ExpansionBlock;
class MTRBuilding;
} // namespace MTR

/// Queues the popups that show something of the city, and fills them when they open.
namespace MTR::CityPopups {

void RequestBuilding(MTRBuilding& building);
void RequestLandPurchase(ExpansionBlock& block);
void RequestLevelUp(int level, const Currencies& reward);

} // namespace MTR::CityPopups
