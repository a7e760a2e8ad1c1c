/*
 * Pays the currencies of a shop or shop-sale product into the game state. For another category, or
 * while there is no game state, it pays nothing and returns false. ConsumeProduct does not fire
 * the consumed event itself.
 */
#include "services/store/IAPShopProductConsumer.h"

#include "city/state/MTRGameState.h"
#include "engine/base/Format.h"
#include "services/store/MTR2StoreProduct.h"

namespace MTR {

bool IAPShopProductConsumer::ConsumeProduct(const MTR2StoreProduct& product) {
    if (!product.IsShopProduct()) {
        Log::Error(Format("Missing product consumer for product category '{0}'", ToString(product.Category())));
        return false;
    }
    if (!MTRGameState::IsAvailable())
        return false;
    MTRGameState::Instance()->GiveCurrencies(product.Currencies());
    return true;
}

} // namespace MTR
