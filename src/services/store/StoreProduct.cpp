/*
 * Turns a product's metadata into fields and back. Update reads the dictionary and Serialize
 * writes one with the same keys, so the output of one can feed the other. CheckStored describes
 * the types expected in saved metadata, and has to change together with those two.
 */
#include "services/store/StoreProduct.h"

#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Format.h"

namespace MTR {

namespace Keys = ProductKeys;

void StoreProduct::CheckStored(StoredCheck& check, const StoredDictionary& metadata) {
    for (const char* key : {Keys::Identifier, Keys::Title, Keys::Description, Keys::CurrencyCode, Keys::FormattedPrice})
        check.Expect<std::string>(metadata, key);
    for (const char* key : {Keys::Price, Keys::EuroPrice, Keys::DollarPrice})
        check.Expect<Decimal>(metadata, key);
    check.Expect<bool>(metadata, Keys::Available);
    // The amounts that a package pays are read from these texts.
    if (const auto custom = check.Expect<StoredDictionary>(metadata, Keys::CustomProperties))
        for (const auto& [name, value] : *custom)
            check.Expect<std::string>(*custom, name);
}

int StoreProduct::CompareTo(const StoreProduct& other) const {
    // Each comparison counts as 1 or 0: 4.99 against 9.99 gives 0 - 1 = -1, and equal prices give
    // 0.
    return (price > other.price) - (price < other.price);
}

void StoreProduct::Update(const StoredDictionary& properties) {
    // Unlike the fields below, the identifier is read without a default.
    identifier = properties.Get(Keys::Identifier).As<std::string>();
    title = properties.Get(Keys::Title, "");
    description = properties.Get(Keys::Description, "");
    price = properties.Get(Keys::Price, Decimal());
    currencyCode = properties.Get(Keys::CurrencyCode, "");
    formattedPrice = properties.Get(Keys::FormattedPrice, "");
    euroPrice = properties.Get(Keys::EuroPrice, Decimal());
    dollarPrice = properties.Get(Keys::DollarPrice, Decimal());
    available = properties.Get(Keys::Available, false);
    // Without this, properties from an earlier update would stay beside the new ones.
    customProperties.Clear();
    for (const auto& [name, value] : properties.Get(Keys::CustomProperties, StoredDictionary()))
        customProperties.Set(name, value.ToString());
}

StoredDictionary StoreProduct::Serialize() const {
    // The typed map is copied into a stored dictionary, the form in which Update reads it back.
    StoredDictionary custom;
    for (const auto& [name, value] : customProperties)
        custom.Set(name, value);
    return {
        {Keys::Identifier, identifier},     {Keys::Title, title},
        {Keys::Description, description},   {Keys::Price, price},
        {Keys::CurrencyCode, currencyCode}, {Keys::FormattedPrice, formattedPrice},
        {Keys::EuroPrice, euroPrice},       {Keys::DollarPrice, dollarPrice},
        {Keys::CustomProperties, custom},   {Keys::Available, available},
    };
}

std::string StoreProduct::ToString() const {
    return Format("[StoreProduct: {0}; Available: {1}]", identifier, available);
}

} // namespace MTR
