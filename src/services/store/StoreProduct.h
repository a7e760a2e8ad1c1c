/*
 * Defines a real-money product as a set of fields filled from a metadata dictionary. The
 * constructor and later refreshes share Update, and copying goes through Serialize and back
 * through that constructor. What Serialize leaves out is therefore lost in a copy as well as in a
 * save. Derived products can extend Update and the price order, but Serialize is not virtual.
 */
#pragma once

#include "core/storage/StoredContainers.h"
#include "engine/base/Decimal.h"

namespace MTR {

/// The keys of a product's metadata.
namespace ProductKeys {
// These texts are the format of the saved metadata, so changing one makes existing values under
// the old key unreadable.
inline constexpr char Identifier[] = "ProductIdentifier";
inline constexpr char Title[] = "ProductTitle";
inline constexpr char Description[] = "ProductDescription";
inline constexpr char Price[] = "ProductPrice";
inline constexpr char CurrencyCode[] = "ProductCurrencyCode";
inline constexpr char FormattedPrice[] = "ProductFormattedPrice";
inline constexpr char EuroPrice[] = "ProductEuroPrice";
inline constexpr char DollarPrice[] = "ProductDollarPrice";
inline constexpr char CustomProperties[] = "CustomProperties";
inline constexpr char Available[] = "Available";
} // namespace ProductKeys

/// Something that can be bought for real money.
class StoreProduct {
public:
    /// Saved metadata, as `Serialize` writes it (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& metadata);

    // Virtual calls do not reach a derived class during construction, and the qualified name makes
    // that plain. A derived class has to read its own properties in its own constructor.
    explicit StoreProduct(const StoredDictionary& properties) { StoreProduct::Update(properties); }
    // The copy starts at store position 0, because Serialize does not write the position.
    StoreProduct(const StoreProduct& other) : StoreProduct(other.Serialize()) {}
    StoreProduct& operator=(const StoreProduct&) = delete;
    virtual ~StoreProduct() = default;

    /// Cheaper first: negative, zero or positive.
    virtual int CompareTo(const StoreProduct& other) const;
    /// Whatever the metadata leaves out becomes empty, 0 or unavailable.
    virtual void Update(const StoredDictionary& properties);
    StoredDictionary Serialize() const;
    std::string ToString() const;

    const std::string& Identifier() const { return identifier; }
    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    Decimal Price() const { return price; }
    const std::string& CurrencyCode() const { return currencyCode; }
    const std::string& FormattedPrice() const { return formattedPrice; }
    Decimal EuroPrice() const { return euroPrice; }
    Decimal DollarPrice() const { return dollarPrice; }
    const OrderedMap<std::string, std::string>& CustomProperties() const { return customProperties; }
    bool Available() const { return available; }
    // Changes availability alone, without a full metadata update. The next Update replaces it with
    // the metadata's value, or false if there is none.
    void SetAvailable(bool isAvailable) { available = isAvailable; }
    /// Not stored.
    int StorePosition() const { return storePosition; }
    // Update leaves the position untouched, so it survives a metadata refresh.
    void SetStorePosition(int position) { storePosition = position; }

private:
    std::string identifier;
    std::string title;
    std::string description;
    Decimal price;
    std::string currencyCode;
    std::string formattedPrice;
    Decimal euroPrice;
    Decimal dollarPrice;
    OrderedMap<std::string, std::string> customProperties;
    bool available = false;
    int storePosition = 0;
};

} // namespace MTR
