/*
 * Derives a package's currencies and category from the custom properties of its base class.
 * Construction and Update both let the base read the properties first and then run Init, which
 * works both values out afresh. CompareTo keeps the base's order and settles only its ties.
 */
#include "services/store/MTR2StoreProduct.h"

#include "city/economy/CurrencyNames.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace MTR {
namespace {

constexpr std::pair<const char*, const char*> AmountProperties[] = {
    {"gold_value", CurrencyNames::Gold},
    {"cash_value", CurrencyNames::Cash},
};

StoreProductCategory ReadCategory(const StoreProduct& product) {
    const std::string* name = product.CustomProperties().Find("category");
    if (!name)
        return StoreProductCategory::Unknown;
    if (*name == "shop")
        return StoreProductCategory::Shop;
    if (*name == "shopSale")
        return StoreProductCategory::ShopSale;
    Log::Error(Format("Missing mapping of GameCategory '{0}' for StoreProduct '{1}'", *name, product.Identifier()));
    return StoreProductCategory::Unknown;
}

bool HasGold(const MTR2StoreProduct& product) {
    return product.Currencies().Contains(CurrencyNames::Gold);
}

} // namespace

std::string ToString(StoreProductCategory category) {
    constexpr const char* Names[] = {"Unknown", "Shop", "ShopSale"};
    return Names[int(category)];
}

MTR2StoreProduct::MTR2StoreProduct(const StoredDictionary& properties) : StoreProduct(properties) {
    Init();
}

int MTR2StoreProduct::CompareTo(const StoreProduct& other) const {
    const int byPrice = StoreProduct::CompareTo(other);
    const auto* package = dynamic_cast<const MTR2StoreProduct*>(&other);
    // The bools subtract as 0 and 1: without gold against with gold gives 0 - 1 = -1, so the
    // former sorts first. Two alike give 0.
    return byPrice != 0 || !package ? byPrice : HasGold(*this) - HasGold(*package);
}

void MTR2StoreProduct::Update(const StoredDictionary& properties) {
    StoreProduct::Update(properties);
    Init();
}

void MTR2StoreProduct::Init() {
    // Emptied first, so that an amount missing from the new properties does not linger from the
    // old ones. A property that is absent or not a number sets no currency.
    currencies = {};
    for (const auto& [property, currency] : AmountProperties)
        if (const auto amount = Strings::TryParseInt64(CustomProperties().GetOr(property, "")))
            currencies.SetValue(currency, *amount);
    category = ReadCategory(*this);
}

} // namespace MTR
