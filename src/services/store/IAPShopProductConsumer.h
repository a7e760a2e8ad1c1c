#pragma once

#include "core/Namespaces.h"
#include "engine/base/Event.h"

namespace MTR {

class MTR2StoreProduct;

class IProductConsumer {
public:
    virtual ~IProductConsumer() = default;

    /// Pays out what the product holds; false when it cannot.
    virtual bool ConsumeProduct(const MTR2StoreProduct& product) = 0;
    virtual void FireProductConsumedEvent(const MTR2StoreProduct& product) = 0;
};

/// Adds a package's currencies to the city's balance.
class IAPShopProductConsumer : public IProductConsumer {
public:
    bool ConsumeProduct(const MTR2StoreProduct& product) override;
    void FireProductConsumedEvent(const MTR2StoreProduct& product) override { ProductConsumedEvent(product); }

    Event<const MTR2StoreProduct&> ProductConsumedEvent;
};

} // namespace MTR
