#pragma once

#include "engine/scene/Component.h"
#include "services/store/Purchase.h"

namespace MTR {

class GenericPopupState;
class IProductConsumer;
class MTR2StoreProduct;

/// Tells the player how a purchase ended and pays it out. No store is connected, so none ever starts.
class PurchaseHandler : public Component {
public:
    static constexpr float CONSUMPTION_RETRYTIME = 60;

    void OnRemoved() override;

    // Without a store these do nothing.
    void InitiatePurchase(const std::shared_ptr<MTR2StoreProduct>& /*product*/, const Action<>& /*collected*/ = {}) {}
    void ValidatePurchases() {}
    void TryConsumingPurchases() {}

    void OnPurchaseSuccess(const Purchase<MTR2StoreProduct>& purchase);
    void OnPurchaseFailed(const MTR2StoreProduct* product, IAPStorePurchaseFailedError error);
    void OnPurchaseDeferred(const MTR2StoreProduct* product);

    /// Its button and closing it both collect the purchase.
    void ShowPurchaseSuccessPopup(const Purchase<MTR2StoreProduct>& purchase);
    void OnConsumeProduct(const Purchase<MTR2StoreProduct>& purchase, IProductConsumer& consumer);

    /// Shown while a purchase runs.
    Ref<GenericPopupState> purchaseProductPopup;
    /// Runs once, when a purchase has been paid out.
    Action<> purchaseCollectedCallback;

private:
    void ClosePurchasePopup();
    void EndCriticalProcess();
};

} // namespace MTR
