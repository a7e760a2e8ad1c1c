#pragma once

#include "online/messages/Message.h"
#include "online/messages/ReceivedMessage.h"
#include "online/request/CloudRequest.h"

namespace Kestrel::Cloud {

enum class MessageErrors { NoInternet = 0, GeneralError = 1, PlayernamesNotLoggedIn = 3, ConcurrencyError = 4 };

using MessageList = std::vector<std::shared_ptr<IReceivedMessage>>;

/// The logged-in player's mail at the messages server.
class IMessageController {
public:
    using Request = CloudRequest<MessageErrors>::Ptr;
    using InboxRequest = CloudRequest<MessageList, MessageErrors>::Ptr;
    using MessageRequest = CloudRequest<std::shared_ptr<IReceivedMessage>, MessageErrors>::Ptr;

    virtual ~IMessageController() = default;

    /// The messages of that type, or all of them, in the server's order.
    virtual InboxRequest Inbox(const std::string& messageType) = 0;
    virtual InboxRequest Inbox() = 0;
    virtual Request MarkAsRead(const IReceivedMessage& message) = 0;
    /// Ends with `ConcurrencyError` when the message has changed since it was read.
    virtual Request UpdateMessage(const IReceivedMessage& message, const StoredDictionary& updatedData) = 0;
    /// The message as it is now.
    virtual MessageRequest GetMessage(const IReceivedMessage& message) = 0;
    virtual Request SendMessage(const Message& message) = 0;
};

} // namespace Kestrel::Cloud
