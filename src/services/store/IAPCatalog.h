#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/RoutineRunner.h"
#include "services/store/StoreProduct.h"

#include <algorithm>
#include <functional>

namespace MTR {

class MTRWebService;

/// All of `IAPCatalog` that does not depend on the product's class.
class IAPCatalogBase : public Trackable {
public:
    /// The saved products and the dates of their prices, checked as the store's file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);

    /// Fetches the server's prices, unless this version of the game did so within the last day. The catalogue must
    /// outlive the routine.
    Routine UpdatePricePoints();
    /// Metadata without an identifier is skipped with a warning.
    void AddOrUpdateProduct(const StoredDictionary& metadata);

protected:
    using Factory = std::function<std::shared_ptr<StoreProduct>(const StoredDictionary&)>;

    IAPCatalogBase(MTRWebService* webService, Factory storeProductFactory);

    std::shared_ptr<StoreProduct> Find(const std::string& identifier) const;

    std::vector<std::shared_ptr<StoreProduct>> products;

private:
    void LoadFromStorage();
    void LoadDefaultPricePoints();
    void SaveToStorage() const;
    void UpdateProducts(const std::vector<StoredDictionary>& entries);
    RoutineHandle DownloadPricePoints();
    void UpdateRemoteProducts(const std::vector<StoredDictionary>& entries);

    Factory storeProductFactory;
    Ref<MTRWebService> webService;
};

/// The store's products: those last saved, then the shipped price list if it is newer, then the server's. A product
/// that a list drops stays known, as unavailable.
template <std::derived_from<StoreProduct> T>
class IAPCatalog : public IAPCatalogBase {
public:
    using Product = std::shared_ptr<T>;
    using Predicate = std::function<bool(const T&)>;

    IAPCatalog(MTRWebService* webService, std::function<Product(const StoredDictionary&)> storeProductFactory)
        : IAPCatalogBase(webService, std::move(storeProductFactory)) {}

    /// In the catalogue's order.
    std::vector<Product> AvailableProducts() const {
        std::vector<Product> available;
        for (const auto& product : products)
            if (product->Available())
                available.push_back(std::static_pointer_cast<T>(product));
        return available;
    }

    /// Sorted by `CompareTo`.
    std::vector<Product> GetAvailableProducts(const Predicate& predicate) const {
        std::vector<Product> chosen = AvailableProducts();
        std::erase_if(chosen, [&](const Product& product) { return !predicate(*product); });
        std::ranges::stable_sort(chosen, [](const Product& a, const Product& b) { return a->CompareTo(*b) < 0; });
        return chosen;
    }

    /// Available or not; null when unknown.
    Product FindProduct(const std::string& identifier) const { return std::static_pointer_cast<T>(Find(identifier)); }

    /// The cheapest available one that fits, or null.
    Product FindProduct(const Predicate& predicate) const {
        const std::vector<Product> chosen = GetAvailableProducts(predicate);
        return chosen.empty() ? nullptr : chosen.front();
    }
};

} // namespace MTR
