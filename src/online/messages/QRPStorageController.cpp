/*
 * Looks up the dictionary of the current player and key and wraps it with the controllers that
 * sync it.
 */
#include "online/messages/QRPStorageController.h"

#include "online/account/IPlayernameController.h"

namespace Kestrel::Cloud {

QRPStorageController::QRPStorageController(std::shared_ptr<IMessageController> messageController,
                                           std::shared_ptr<IPlayernameController> playernameController,
                                           StoredDictionary storage)
    : _messageController(std::move(messageController)), _playernameController(std::move(playernameController)),
      _storage(storage) {}

QRPStorage QRPStorageController::Get(const std::string& key) {
    // The id is read anew on each call. Both levels are added when absent, so a new key is part of
    // the stored tree at once.
    StoredDictionary playerStorage = _storage.GetOrAddDictionary(_playernameController->PlayerUuid());
    return {key, playerStorage.GetOrAddDictionary(key), _messageController, _playernameController};
}

} // namespace Kestrel::Cloud
