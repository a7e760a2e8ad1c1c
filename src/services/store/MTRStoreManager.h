/*
 * Holds a reference to a purchase handler, set from outside, and owns the shop's product consumer.
 */
#pragma once

#include "core/services/SingletonComponent.h"
#include "services/store/IAPShopProductConsumer.h"
#include "services/store/PurchaseHandler.h"

namespace MTR {

/// Where the shop finds the purchase handler.
class MTRStoreManager : public SingletonComponent<MTRStoreManager> {
public:
    // `purchaseHandler` must be set before this is called. The type needs its `MTR::` because the
    // method's name hides it inside the class.
    MTR::PurchaseHandler& PurchaseHandler() const { return *purchaseHandler; }
    MTR::IAPShopProductConsumer& IAPShopProductConsumer() { return consumer; }

    Ref<MTR::PurchaseHandler> purchaseHandler;

private:
    MTR::IAPShopProductConsumer consumer;
};

} // namespace MTR
