/*
 * Declares a store product that adds a category and a set of currencies to its base. Both are
 * caches filled by Init, so they are only as fresh as the last construction or Update.
 */
#pragma once

#include "core/economy/Currencies.h"
#include "services/store/StoreProduct.h"

namespace MTR {

// ToString uses these values as indexes into its table of names, so both must keep the same order.
enum class StoreProductCategory { Unknown, Shop, ShopSale };

std::string ToString(StoreProductCategory category);

/// A package of cash or gold.
class MTR2StoreProduct : public StoreProduct {
public:
    explicit MTR2StoreProduct(const StoredDictionary& properties);
    // Goes through the serialized form, from which Init derives category and currencies again.
    explicit MTR2StoreProduct(const StoreProduct& other) : MTR2StoreProduct(other.Serialize()) {}

    /// At the same price, one without gold comes before one with gold.
    int CompareTo(const StoreProduct& other) const override;
    void Update(const StoredDictionary& properties) override;

    StoreProductCategory Category() const { return category; }
    const KestrelEngine::Currencies& Currencies() const { return currencies; }
    bool IsShopProduct() const { return category == StoreProductCategory::Shop || IsSale(); }
    bool IsSale() const { return category == StoreProductCategory::ShopSale; }

private:
    void Init();

    StoreProductCategory category = StoreProductCategory::Unknown;
    KestrelEngine::Currencies currencies;
};

} // namespace MTR
