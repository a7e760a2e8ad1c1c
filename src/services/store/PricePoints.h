#pragma once

#include "core/storage/StoredForward.h"
#include <string_view>
#include <vector>

namespace MTR {

/// A price list, as the game ships it and as the server sends it. The lines of a product stand together:
///
///     version=3
///     gold.name=gold_pack_1
///     gold.dollar=4.99
///     gold.gold_value=500
struct PricePoints {
    static PricePoints Parse(std::string_view text);

    /// Its first product has a name, a price and a property of the game's own.
    bool IsValid() const;

    int version = -1;
    /// Each product's metadata.
    std::vector<StoredDictionary> entries;
};

} // namespace MTR
