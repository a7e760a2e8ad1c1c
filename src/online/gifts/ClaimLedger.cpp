/*
 * Keeps claimed ids in a list inside synced storage and sends that storage to the server, one
 * commit after another. Callers add ids to the list first and commit them afterwards. A commit
 * that fails takes the same ids out again.
 */
#include "online/gifts/ClaimLedger.h"

#include "online/request/StoredLists.h"

namespace Kestrel::Cloud {

ClaimLedger::ClaimLedger(std::shared_ptr<IQRPStorageController> storageController, std::string storageKey,
                         std::string listKey)
    : _storageController(std::move(storageController)), storageKey(std::move(storageKey)), listKey(std::move(listKey)) {
}

StoredList ClaimLedger::Claimed() const {
    return StoredLists::GetOrAdd(Contents(), listKey);
}

IMessageController::Request ClaimLedger::Commit(std::vector<std::string> ids) {
    // The routine's argument copies this ledger before `latestSync` is overwritten, so the copy
    // waits for the previous sync and not for itself.
    return latestSync = CloudRequest<MessageErrors>::Start(CoCommit(*this, std::move(ids)));
}

Routine ClaimLedger::CoCommit(ClaimLedger ledger, std::vector<std::string> ids) {
    // A conflict or another player puts a different list in its place, which the roll-back must not touch.
    const StoredList marked = ledger.Claimed();
    if (ledger.latestSync && !ledger.latestSync->IsDone())
        co_yield ledger.latestSync;

    // Stands if the list was replaced during the wait: nothing is sent then, and the ids count as
    // in conflict.
    std::optional error = MessageErrors::ConcurrencyError;
    if (ledger.Claimed() == marked) {
        const auto sync = ledger.Storage().TrySendToServer();
        co_yield sync;
        error = sync->Error();
    }
    if (error) {
        StoredLists::RemoveAll(marked, ids);
        co_yield Fail(*error);
    }
}

} // namespace Kestrel::Cloud
