/*
 * Reacts to the end of a purchase: success, failure or deferral. Each outcome first closes the
 * popup shown during the purchase and lastly releases the critical process held with the session
 * restarter. A success shows a result popup whose closing runs the payout, which consumes the
 * product, saves, tells the listeners and then runs the collected callback. A failure picks its
 * analytics name and the player's explanation from one table.
 */
#include "services/store/PurchaseHandler.h"

#include "core/interfaces/MultiplatformManager.h"
#include "core/scheduling/ActionInvoker.h"
#include "core/storage/Storage.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "life/flow/MTRSessionRestarter.h"
#include "services/store/MTR2StoreProduct.h"
#include "services/store/MTRStoreManager.h"
#include "ui/language/MTRUtilities.h"
#include "ui/popups/GenericPopupState.h"
#include "ui/popups/PopupManager.h"

namespace MTR {
namespace {

struct Failure {
    const char* name;
    /// Null when the player is given no reason.
    const char* reasonKey;
};

/// In the order of `IAPStorePurchaseFailedError`.
constexpr Failure Failures[] = {
    {"ProductNull", nullptr},
    {"StoreLoadingError", nullptr},
    {"StoreNull", nullptr},
    {"PurchasingUnavailable", "purchase.failed_purchasing_unavailable"},
    {"ExistingPurchasePending", "purchase.failed_pending_purchase"},
    {"ProductUnavailable", "purchase.failed_product_unavailable"},
    {"SignatureInvalid", "purchase.failed_signature_invalid"},
    {"UserCancelled", "purchase.failed_user_cancelled"},
    {"PaymentDeclined", "purchase.failed_payment_declined"},
    {"DuplicateTransaction", nullptr},
    {"Unknown", nullptr},
};

// The keys are looked up here, while the detail must be finished text, because it is put straight
// into the body's placeholder.
void ShowResult(const std::string& titleKey, const std::string& bodyKey, const std::string& detail,
                const Action<>& onClose = {}) {
    PopupManager::Instance()->ShowOrUpdateGenericPopup({}, Localization::Get(titleKey),
                                                       Format(Localization::Get(bodyKey), detail),
                                                       Localization::Get("ok"), "", onClose, {}, onClose);
}

} // namespace

void PurchaseHandler::OnRemoved() {
    // A delayed call that is still waiting must not reach the component after its removal.
    ActionInvoker::CancelInvoke(*this, {this, &PurchaseHandler::TryConsumingPurchases});
    ActionInvoker::CancelInvoke(*this, {this, &PurchaseHandler::ValidatePurchases});
}

void PurchaseHandler::OnPurchaseSuccess(const Purchase<MTR2StoreProduct>& purchase) {
    ClosePurchasePopup();
    ShowPurchaseSuccessPopup(purchase);
    EndCriticalProcess();
}

void PurchaseHandler::OnPurchaseFailed(const MTR2StoreProduct* product, IAPStorePurchaseFailedError error) {
    ClosePurchasePopup();
    // The enum's number is the row: UserCancelled is 7 and finds the eighth entry. A row out of
    // place would report another error's name and reason.
    const Failure& failure = Failures[int(error)];
    // The event needs the product's identifier, so a failure without a product is not reported. A
    // store loading error is left out as well.
    if (product && error != IAPStorePurchaseFailedError::StoreLoadingError)
        MultiplatformManager::Instance().NativeBindings().GoogleAnalyticsSendEvent(
            "In App Purchases", "iap_payment_cancelled",
            Format("iap_identifier: {0}, iap_payment_error: {1}", product->Identifier(), failure.name), 1);
    ShowResult("purchase.failed_title", "purchase.failed_desc",
               failure.reasonKey ? Localization::Get(failure.reasonKey) : "");
    EndCriticalProcess();
}

// The outcome is still open, so nothing is paid and no result is shown.
void PurchaseHandler::OnPurchaseDeferred(const MTR2StoreProduct*) {
    ClosePurchasePopup();
    EndCriticalProcess();
}

void PurchaseHandler::ShowPurchaseSuccessPopup(const Purchase<MTR2StoreProduct>& purchase) {
    const MTR2StoreProduct& product = *purchase.Product;
    if (!product.IsShopProduct()) {
        Log::Error(Format("Missing PurchaseSuccessPopup for category '{0}' of '{1}'", MTR::ToString(product.Category()),
                          product.Identifier()));
        return;
    }
    // The purchase is captured by value because the popup outlives this call. Its shared pointer
    // keeps the product alive until the player collects.
    const auto collect = [this, purchase] {
        OnConsumeProduct(purchase, MTRStoreManager::Instance()->IAPShopProductConsumer());
    };
    ShowResult("build_purchase_succeeded_title", "build_purchase_succeeded_message",
               MTRUtilities::LocalizedString(product.Currencies()), {this, collect});
}

void PurchaseHandler::OnConsumeProduct(const Purchase<MTR2StoreProduct>& purchase, IProductConsumer& consumer) {
    // A refused product stops here, so nothing is saved or announced and the collected callback
    // stays in place.
    if (!consumer.ConsumeProduct(*purchase.Product)) {
        Log::Error(Format("Failed to consume '{0}'", purchase.Product->Identifier()));
        return;
    }
    // The payout is saved before anyone hears of it, so listeners react to a state that has
    // already been handed to storage.
    Storage::SaveAll();
    consumer.FireProductConsumedEvent(*purchase.Product);
    Log::Info("IAP handled, purchases marked as consumed.");
    // The member is emptied before the call, so a callback that sets a new one does not have it
    // wiped afterwards.
    std::exchange(purchaseCollectedCallback, nullptr)();
}

void PurchaseHandler::ClosePurchasePopup() {
    if (purchaseProductPopup)
        purchaseProductPopup->ClosePopup({}, true, true);
    // Forgetting the popup makes a second call do nothing.
    purchaseProductPopup = nullptr;
}

void PurchaseHandler::EndCriticalProcess() {
    // At shutdown the restarter may be gone already, and asking this way covers that.
    if (MTRSessionRestarter* restarter = MTRSessionRestarter::InstanceIfAvailable())
        restarter->UnregisterCriticalProcess(this);
}

} // namespace MTR
