/*
 * Uploads a dictionary as a message from the player to their own account, and takes over the
 * server's version when the two collide. `TrySendToServer` starts a routine that asks for the
 * inbox of the storage's type, looks for the player's own message in it, and then updates that
 * message or sends a first one.
 */
#include "online/messages/QRPStorage.h"

#include "online/account/IPlayernameController.h"

namespace Kestrel::Cloud {
namespace {

/// Anybody can send the player a message of any type, so the type alone does not make it the player's storage.
std::shared_ptr<IReceivedMessage> FirstFrom(const std::string& account, const MessageList& messages) {
    for (const auto& message : messages)
        if (message->FromAccountUuid() == account)
            return message;
    return nullptr;
}

} // namespace

QRPStorage::QRPStorage(std::string storageKey, StoredDictionary storage,
                       std::shared_ptr<IMessageController> messageController,
                       std::shared_ptr<IPlayernameController> playernameController)
    : _messageController(std::move(messageController)), _playernames(std::move(playernameController)),
      _storage(storage), _storageKey(std::move(storageKey)) {}

IMessageController::Request QRPStorage::TrySendToServer() const {
    return CloudRequest<MessageErrors>::Start(CoSendToServer(*this));
}

// The storage is passed by value, so the routine keeps the controllers alive while it is
// suspended. The dictionary is still the caller's.
Routine QRPStorage::CoSendToServer(QRPStorage storage) {
    IMessageController& messages = *storage._messageController;
    const std::string account = storage._playernames->PlayerUuid();
    const auto inbox = messages.Inbox(storage._storageKey);
    co_yield inbox;
    if (inbox->Error())
        co_yield Fail(*inbox->Error());
    // The player may have changed during the wait, and both the inbox and the contents belong to
    // the account noted above.
    if (storage._playernames->PlayerUuid() != account)
        co_yield Fail(MessageErrors::PlayernamesNotLoggedIn);

    const auto serverCopy = FirstFrom(account, inbox->Result());
    const Message firstCopy{account, storage._storageKey, storage._storage};
    const auto write =
        serverCopy ? messages.UpdateMessage(*serverCopy, storage._storage) : messages.SendMessage(firstCopy);
    co_yield write;

    // Only an update can find a newer version in its way. The server's data then replaces the
    // contents, but the write's own error still goes out below, so the caller learns that its
    // changes were not taken.
    if (serverCopy && write->Error() == MessageErrors::ConcurrencyError) {
        const auto newer = messages.GetMessage(*serverCopy);
        co_yield newer;
        if (newer->Error())
            co_yield Fail(*newer->Error());
        if (!newer->Result()->Data())
            co_yield Fail(MessageErrors::GeneralError);
        storage.SetContents(*newer->Result()->Data());
    }
    if (write->Error())
        co_yield Fail(*write->Error());
}

// Refills the shared dictionary in place, so that other copies of the storage see the new
// contents. `contents` must be another dictionary, as the clearing comes first.
void QRPStorage::SetContents(const StoredDictionary& contents) {
    _storage.Clear();
    for (const auto& [key, value] : contents)
        _storage.Set(key, value);
}

} // namespace Kestrel::Cloud
