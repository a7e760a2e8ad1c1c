/*
 * Keeps a saved queue of purchases and sends their receipts to the server from the front.
 * AddPurchase appends, saves and calls ValidatePurchases, which sends the front entry unless a
 * request is under way. OnAnswer passes a clear verdict to CompleteFirst, which removes the entry,
 * saves, announces the result and starts the next; after other answers the queue waits for another
 * call of ValidatePurchases. An answer does not say which entry it is for, so the front must stay
 * in place while a request runs.
 */
#include "services/store/IAPValidationManager.h"

#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Strings.h"
#include "online/web/MTRWebService.h"
#include "services/ads/SharedAdState.h"

namespace MTR {
namespace {

constexpr char StorageKey[] = "IAPValidationStorage";
constexpr char QueueKey[] = "UnverifiedPurchases";
constexpr char TransactionKey[] = "TransactionID";
constexpr char ProductKey[] = "ProductID";
constexpr char ReceiptKey[] = "Receipt";

StoredDictionary Stored() {
    return Storage::Get(StorageLifecycle::Purchases).GetDictionary(StorageKey);
}

} // namespace

void IAPValidationManager::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    // A null would empty the queue of what the player paid for.
    const std::optional<StoredDictionary> stored = check.ExpectNotNull<StoredDictionary>(root, StorageKey);
    if (!stored)
        return;
    const std::optional<StoredList> queue = check.ExpectNotNull<StoredList>(*stored, QueueKey);
    if (!queue)
        return;
    for (const StoredValue& entry : *queue) {
        const auto purchase = entry.TryAs<StoredDictionary>();
        if (!purchase) {
            // Dropped as it loads: a purchase that would never be validated.
            check.Refuse(*stored, QueueKey, "it holds " + entry.TypeName() + " " + entry.ToString());
            continue;
        }
        for (const char* key : {TransactionKey, ProductKey, ReceiptKey})
            check.Expect<std::string>(*purchase, key);
    }
}

std::string IAPValidationManager::ValidationPurchase::ToString() const {
    return "[PurchaseEntry: TransactionID=" + TransactionID + ", productID=" + ProductID + "]";
}

// Restores the queue but sends nothing; checking resumes with the first call of ValidatePurchases
// or AddPurchase.
IAPValidationManager::IAPValidationManager(MTRWebService* webService) : webService(webService) {
    for (const StoredValue& stored : Stored().Get(QueueKey, StoredList()))
        if (const auto entry = stored.TryAs<StoredDictionary>())
            unverifiedPurchases.push_back(
                {entry->Get(TransactionKey, ""), entry->Get(ProductKey, ""), entry->Get(ReceiptKey, "")});
}

void IAPValidationManager::AddPurchase(const std::string& productID, const std::string& transactionID,
                                       const std::string& receipt) {
    // The struct's order is transaction, product, receipt, unlike the parameters. All three are
    // strings, so a swap would still compile.
    unverifiedPurchases.push_back({transactionID, productID, receipt});
    // Saved before the request goes out, so the purchase is still queued if the game ends before
    // the answer.
    SaveQueue();
    ValidatePurchases();
}

void IAPValidationManager::ValidatePurchases() {
    // Without a web service the flag does not block, so the call goes on to the error below
    // instead of returning silently.
    if (unverifiedPurchases.empty() || (validating && webService))
        return;
    // Valid only within this call: AddPurchase may reallocate the vector while the request runs,
    // so the callback must not capture this reference.
    const ValidationPurchase& first = unverifiedPurchases.front();
    Log::Info("Verifying purchase " + first.ProductID);
    if (!webService) {
        Log::Error("IAPValidationManager _webService is null!");
        return;
    }
    // Set before the request is made, so that an answer arriving at once would clear it for good.
    validating = true;
    const auto onAnswer = [this](const MTRWebService::WebResponse& answer) {
        OnAnswer(answer.TimedOut, !answer.Error.empty(), answer.Text);
    };
    webService->WebWithTimeout(webService->ValidatePurchase(first.ProductID, first.Receipt), {this, onAnswer},
                               MTRWebService::DefaultWebTimeoutSeconds);
}

void IAPValidationManager::OnAnswer(bool timedOut, bool failed, const std::string& text) {
    // Cleared whatever the outcome, and before CompleteFirst, whose call of ValidatePurchases
    // would otherwise return without sending the next receipt.
    validating = false;
    // Trimmed so that whitespace around the verdict does not matter. Case does: "ok" is an unknown
    // result and leaves the purchase queued.
    const std::string verdict = Strings::Trim(text);
    if (timedOut)
        Log::Error("Verify purchase request error, request timedout.");
    else if (failed || text.empty())
        Log::Error("Verify purchase request error: " + text);
    else if (verdict == "OK" || verdict == "ERROR")
        CompleteFirst(verdict == "OK");
    else
        Log::Error("Verify purchase request unknown result: " + text);
}

// Both verdicts end here: a receipt answered with ERROR also leaves the queue, and is announced
// with `valid` false.
void IAPValidationManager::CompleteFirst(bool valid) {
    // A copy, since the erase below destroys the entry while the event still needs its ids.
    const ValidationPurchase purchase = unverifiedPurchases.front();
    Log::Info("Purchase verified " + purchase.ProductID);
    unverifiedPurchases.erase(unverifiedPurchases.begin());
    SaveQueue();
    if (valid)
        SharedAdState::Instance().SetIsPayingUser(true);
    // Fired once the queue is saved and the paying flag set, so handlers see the final state. If a
    // handler calls AddPurchase, that starts the next request and the call below returns at once.
    purchaseVerifiedEvent(purchase.ProductID, purchase.TransactionID, valid);
    ValidatePurchases();
}

void IAPValidationManager::SaveQueue() const {
    StoredList queue;
    for (const ValidationPurchase& purchase : unverifiedPurchases)
        queue.Add(StoredDictionary{{TransactionKey, purchase.TransactionID},
                                   {ProductKey, purchase.ProductID},
                                   {ReceiptKey, purchase.Receipt}});
    Stored().Set(QueueKey, queue);
    Storage::SaveLifecycle(StorageLifecycle::Purchases);
}

} // namespace MTR
