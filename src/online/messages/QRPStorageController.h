#pragma once

#include "online/messages/QRPStorage.h"

namespace Kestrel::Cloud {

class IQRPStorageController {
public:
    virtual ~IQRPStorageController() = default;

    /// The storage of whoever is the player now. Do not keep it: the install may be linked to somebody else later.
    virtual QRPStorage Get(const std::string& key) = 0;
};

/// Keeps every player's synced storages in the given dictionary, by account id and then by key.
class QRPStorageController : public IQRPStorageController {
public:
    QRPStorageController(std::shared_ptr<IMessageController> messageController,
                         std::shared_ptr<IPlayernameController> playernameController, StoredDictionary storage);

    QRPStorage Get(const std::string& key) override;

private:
    std::shared_ptr<IMessageController> _messageController;
    std::shared_ptr<IPlayernameController> _playernameController;
    StoredDictionary _storage;
};

} // namespace Kestrel::Cloud
