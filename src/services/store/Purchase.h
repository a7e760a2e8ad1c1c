/*
 * Carries a bought product with its transaction ID, and names the ways a purchase or a store can
 * fail.
 */
#pragma once

#include "core/Namespaces.h"

#include <memory>
#include <string>

namespace MTR {

template <class T>
struct Purchase {
    std::string ToString() const {
        return "[Purchase: TransactionID=" + TransactionID + ", Product=" + (Product ? Product->ToString() : "") + "]";
    }

    std::shared_ptr<T> Product;
    std::string TransactionID;
};

// These values index the failure table in PurchaseHandler.cpp, so a new one must be added at the
// same position there.
enum class IAPStorePurchaseFailedError {
    ProductNull,
    StoreLoadingError,
    StoreNull,
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

enum class IAPStoreError {
    None,
    ProductsNotLoaded,
    StoreInitializing,
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown,
    StoreInitializeFailed
};

} // namespace MTR
