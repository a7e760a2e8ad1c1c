#pragma once

#include "core/storage/StoredForward.h"
#include "engine/base/Event.h"

#include <string>

namespace MTR {

class MTRWebService;

/// Has the server check receipts, one at a time and in the order of purchase. The queue is saved, and a receipt stays
/// in it until the server has answered for it.
class IAPValidationManager : public Trackable {
public:
    struct ValidationPurchase {
        std::string ToString() const;

        std::string TransactionID;
        std::string ProductID;
        std::string Receipt;
    };

    /// The queue of receipts, checked as the store's file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);

    explicit IAPValidationManager(MTRWebService* webService);

    void AddPurchase(const std::string& productID, const std::string& transactionID, const std::string& receipt);
    /// Works through the queue until a request fails. Does nothing while one is under way.
    void ValidatePurchases();

    /// Product id, transaction id, and whether the receipt is good.
    Event<const std::string&, const std::string&, bool> purchaseVerifiedEvent;

private:
    void OnAnswer(bool timedOut, bool failed, const std::string& text);
    void CompleteFirst(bool valid);
    void SaveQueue() const;

    Ref<MTRWebService> webService;
    std::vector<ValidationPurchase> unverifiedPurchases;
    bool validating = false;
};

} // namespace MTR
