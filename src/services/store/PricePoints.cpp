/*
 * Turns a property file of prices into one dictionary per product. Parse splits each key into
 * product and field, and ReadField stores the value under the matching product key. IsValid judges
 * a list by its first entry alone.
 */
#include "services/store/PricePoints.h"

#include "core/settings/Parser.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "services/store/StoreProduct.h"

namespace MTR {
namespace {

namespace Keys = ProductKeys;

// "4.99" as dollar gives the formatted price "$ 4.99" and the code USD. If a product has both
// currencies, each keeps its own key, but the later line decides the general price, its text and
// its code.
void ReadPrice(StoredDictionary& entry, const std::string& text, const char* key, const char* symbol,
               const char* code) {
    const auto amount = Decimal::TryParse(text);
    if (!amount)
        return;
    entry.Set(Keys::Price, *amount);
    entry.Set(key, *amount);
    entry.Set(Keys::FormattedPrice, Format("{0} {1:0.00}", symbol, *amount));
    entry.Set(Keys::CurrencyCode, code);
}

// Unknown fields become custom properties, which is how "category" and "gold_value" reach
// MTR2StoreProduct. An "available" that is not a bool sets nothing.
void ReadField(StoredDictionary& entry, const std::string& field, const std::string& text) {
    if (field == "name")
        entry.Set(Keys::Identifier, text);
    else if (field == "dollar")
        ReadPrice(entry, text, Keys::DollarPrice, "$", "USD");
    else if (field == "euro")
        ReadPrice(entry, text, Keys::EuroPrice, "€", "EUR");
    else if (field == "description")
        entry.Set(Keys::Description, text);
    else if (field != "available")
        entry.GetOrAddDictionary(Keys::CustomProperties).Set(field, text);
    else if (const auto available = Strings::TryParseBool(text))
        entry.Set(Keys::Available, *available);
}

int ReadVersion(const std::string& text) {
    const auto version = Strings::TryParseInt(text);
    if (!version)
        Log::Warning(Format("Failed to parse pricepoints version '{0}' to int.", text));
    return version.value_or(-1);
}

} // namespace

PricePoints PricePoints::Parse(std::string_view text) {
    PricePoints list;
    std::optional<std::string> currentProduct;
    for (const auto& [key, value] : Parser::ParsePropertyFileFormat(text)) {
        if (key == "version")
            list.version = ReadVersion(value);
        // The last dot divides, so product names may contain dots: "pack.small.dollar" is field
        // "dollar" of "pack.small".
        const std::size_t dot = key.rfind('.');
        if (dot == std::string::npos)
            continue;
        // A product's lines must be adjacent: the order a, b, a makes three entries. The optional
        // starts unset, so the first dotted key opens an entry even if its product part is empty.
        if (const std::string product = key.substr(0, dot); product != currentProduct) {
            currentProduct = product;
            list.entries.emplace_back();
        }
        ReadField(list.entries.back(), key.substr(dot + 1), value);
    }
    return list;
}

bool PricePoints::IsValid() const {
    // Custom properties exist only if some field was not a known one, so a first product with just
    // a name and a price fails.
    return !entries.empty() && entries[0].Contains(Keys::Identifier) && entries[0].Contains(Keys::Price) &&
           entries[0].Contains(Keys::CustomProperties);
}

} // namespace MTR
