#pragma once

#include "online/messages/IMessageController.h"
#include "online/request/AccessToken.h"

#include <functional>

namespace Kestrel::Cloud {

class ApiRequest;
class IPlayernameController;

/// The client of the messages server (the setting "messagesUrl"). It stores nothing. Always held by a `shared_ptr`.
class MessageController : public IMessageController, public std::enable_shared_from_this<MessageController> {
public:
    static constexpr char MessageResourceName[] = "messages";
    static constexpr char AccountInboxCall[] = "{0}/messages/inbox/{1}/player/{2}?access_token={3}";
    static constexpr char AccountInboxCallWithTag[] = "{0}/messages/inbox/{1}/player/{2}/tag/{3}?access_token={4}";
    static constexpr char MarkAsReadCall[] = "{0}/messages/read/{1}/player/{2}?access_token={3}";
    static constexpr char SendMessageCall[] = "{0}/messages/send?access_token={1}";
    static constexpr char GetMessageCall[] = "{0}/messages/player/{1}/install/{2}/message/{3}?access_token={4}";
    static constexpr const char* UpdateMessageCall = GetMessageCall;

    MessageController(std::shared_ptr<IPlayernameController> playernames, std::string orvaneGameId, int buildVersion);

    InboxRequest Inbox(const std::string& messageType) override;
    InboxRequest Inbox() override { return Inbox(""); }
    Request MarkAsRead(const IReceivedMessage& message) override;
    Request UpdateMessage(const IReceivedMessage& message, const StoredDictionary& updatedData) override;
    MessageRequest GetMessage(const IReceivedMessage& message) override;
    Request SendMessage(const Message& message) override;

    /// Always empty: no messages are kept here.
    MessageList AccountMessages() const;
    void SetAccountMessages(const MessageList&) {}

private:
    /// What sets one operation apart from the others.
    struct Exchange {
        /// Runs once there is a token. Null when there is nothing fit to send.
        std::function<std::shared_ptr<ApiRequest>()> send;
        /// Turns a good answer into the promise's end. Without it the answer is not read.
        std::function<Yield(const Json&)> read;
        bool checksVersion = false;
    };

    Routine CoExchange(Exchange exchange);
    /// The token follows the ids.
    std::string Url(const char* call, std::vector<std::string> ids) const;
    std::shared_ptr<ApiRequest> Get(const std::string& url) const;
    std::shared_ptr<ApiRequest> Post(const std::string& url, const Json& body) const;
    std::string Account() const;
    std::string Install() const;

    std::shared_ptr<IPlayernameController> _playernames;
    std::string _orvaneGameId;
    std::string _buildVersion;
    std::shared_ptr<IAccessToken> _playerAccessToken = std::make_shared<AccessToken>();
    std::string ServerUrl;
};

} // namespace Kestrel::Cloud
