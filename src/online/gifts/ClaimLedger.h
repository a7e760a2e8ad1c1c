#pragma once

#include "online/messages/QRPStorageController.h"

namespace Kestrel::Cloud {

/// The ids that the current player has claimed, as a list in a synced storage. A claim counts once the server has it.
///
/// Syncs take turns. Side by side, one would store the other's ids and then make it fail with a conflict, and those
/// would stay claimed without ever being paid.
class ClaimLedger {
public:
    ClaimLedger(std::shared_ptr<IQRPStorageController> storageController, std::string storageKey, std::string listKey);

    /// The whole storage, of which the list is one entry.
    StoredDictionary Contents() const { return Storage().Contents(); }
    StoredList Claimed() const;

    IMessageController::Request Sync() { return Commit({}); }
    /// Syncs ids that were just added to `Claimed`, and takes them back on an error. After a conflict the list is the
    /// server's and stays whole: an id in it was claimed elsewhere.
    IMessageController::Request Commit(std::vector<std::string> ids);

private:
    static Routine CoCommit(ClaimLedger ledger, std::vector<std::string> ids);
    QRPStorage Storage() const { return _storageController->Get(storageKey); }

    std::shared_ptr<IQRPStorageController> _storageController;
    std::string storageKey;
    std::string listKey;
    IMessageController::Request latestSync;
};

} // namespace Kestrel::Cloud
