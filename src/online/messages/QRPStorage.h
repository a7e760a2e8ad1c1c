#pragma once

#include "online/messages/IMessageController.h"

namespace Kestrel::Cloud {

class IPlayernameController;

/// A dictionary that the messages server keeps too, as a message from the player to their own account. Copies share
/// the dictionary.
class QRPStorage {
public:
    QRPStorage(std::string storageKey, StoredDictionary storage, std::shared_ptr<IMessageController> messageController,
               std::shared_ptr<IPlayernameController> playernameController);

    /// The dictionary itself: what is changed in it goes out with the next sync.
    StoredDictionary Contents() const { return _storage; }

    /// Overwrites the server's copy. If that changes while this is under way, the contents become the server's instead
    /// and the request ends with `ConcurrencyError`.
    IMessageController::Request TrySendToServer() const;

private:
    static Routine CoSendToServer(QRPStorage storage);
    void SetContents(const StoredDictionary& contents);

    std::shared_ptr<IMessageController> _messageController;
    std::shared_ptr<IPlayernameController> _playernames;
    StoredDictionary _storage;
    std::string _storageKey; // the message's type
};

} // namespace Kestrel::Cloud
