#pragma once

#include "core/Namespaces.h"

namespace MTR {

/// The shop's categories. Each one's name is also the key of its title. `shop_expansions` holds the power buildings.
enum class ShopType {
    shop_currencies,
    shop_residential,
    shop_commercial,
    shop_community,
    shop_decorations,
    shop_expansions,
    custom_list
};

} // namespace MTR
