/*
 * Carries the player's messages to and from the messages server. A request method packs a send
 * function, an optional reader and a version flag into an exchange, and CoExchange runs it in
 * order: renew the access token if it has expired, send, translate an error, read the answer.
 * Requests are built inside send rather than up front because Url appends the token, which is
 * current only after the first step. The token stays in the controller for later calls until it
 * expires.
 */
#include "online/messages/MessageController.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "online/account/IPlayernameController.h"
#include "online/request/Address.h"
#include "online/request/ApiRequest.h"
#include "online/request/StoredJson.h"

namespace Kestrel::Cloud {
namespace {

constexpr int StaleVersionCode = 807;
constexpr int HashLength = 8;

std::string randomChars(int count) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    for (int i = 0; i < count; ++i)
        text += Alphabet[Random::Range(0, int(Alphabet.size()))];
    return text;
}

// Only a lost refresh token and a missing connection keep their meaning; other failures of the
// token request become GeneralError.
MessageErrors Translate(PlayernameErrors error) {
    if (error == PlayernameErrors::LostValidRefreshToken)
        return MessageErrors::PlayernamesNotLoggedIn;
    return error == PlayernameErrors::NoInternet ? MessageErrors::NoInternet : MessageErrors::GeneralError;
}

// The order decides: a server error gives GeneralError even if it carries the stale-version code,
// and that code counts only for a call that checks versions. A stale version is not logged, since
// the caller gets an error of its own for it.
MessageErrors Translate(const ApiError& error, bool checksVersion) {
    if (error.NoInternet)
        return MessageErrors::NoInternet;
    if (error.ServerError)
        Log::Error("Server error in MessageController: " + error.Error);
    else if (checksVersion && error.ErrorCode == StaleVersionCode)
        return MessageErrors::ConcurrencyError;
    else
        Log::Warning("Api call failed in MessageController: " + error.Error);
    return MessageErrors::GeneralError;
}

MessageList MessagesFromJson(const Json& answer) {
    MessageList messages;
    // An entry that cannot be read as a message is left out, so it does not cost the player the
    // rest of the inbox. MessageFromJson throws instead, as it has nothing else to return.
    for (const Json& entry : answer["playerMessages"].AsArray())
        if (auto message = ReceivedMessage::FromJson(entry))
            messages.push_back(std::move(message));
    return messages;
}

std::shared_ptr<IReceivedMessage> MessageFromJson(const Json& answer) {
    auto message = ReceivedMessage::FromJson(answer);
    if (!message)
        throw JsonError("The answer is no message.");
    return message;
}

/// Ends the promise with what `parse` makes of the answer, or with an error when it throws `JsonError`.
template <class Result>
auto ReadWith(Result (*parse)(const Json&), const std::string& call) {
    // Both values are captured by copy because the reader runs after ReadWith has returned, once
    // the answer is there.
    return [parse, call](const Json& answer) {
        try {
            return Succeed(parse(answer));
        } catch (const JsonError&) {
            Log::Error("Api call " + call + " return unexpected json!");
            return Fail(MessageErrors::GeneralError);
        }
    };
}

// On none, the send functions return null, and CoExchange then ends with GeneralError without
// posting anything.
std::optional<Json> WriteData(const StoredDictionary& data, const std::string& operation) {
    std::optional<Json> json = StoredJson::TryWrite(data);
    if (!json)
        Log::Error("IMessageController." + operation + " was called with invalid json!");
    return json;
}

} // namespace

MessageController::MessageController(std::shared_ptr<IPlayernameController> playernames, std::string orvaneGameId,
                                     int buildVersion)
    : _playernames(std::move(playernames)), _orvaneGameId(std::move(orvaneGameId)),
      _buildVersion(std::to_string(buildVersion)), ServerUrl(Settings::GetString("messagesUrl")) {}

auto MessageController::Inbox(const std::string& messageType) -> InboxRequest {
    // An empty type selects the call without a tag, and the type is then left out of the ids too,
    // so that call and ids stay matched.
    const char* call = messageType.empty() ? AccountInboxCall : AccountInboxCallWithTag;
    const auto send = [this, call, messageType] {
        std::vector ids{Install(), Account()};
        if (!messageType.empty())
            ids.push_back(messageType);
        return Get(Url(call, ids));
    };
    return InboxRequest::element_type::Start(CoExchange({send, ReadWith(&MessagesFromJson, call)}));
}

auto MessageController::GetMessage(const IReceivedMessage& message) -> MessageRequest {
    // The id is copied because the message may be gone by the time send runs. The account comes
    // before the install here, the reverse of Inbox.
    const auto send = [this, id = message.MessageUuid()] {
        return Get(Url(GetMessageCall, {Account(), Install(), id}));
    };
    return MessageRequest::element_type::Start(CoExchange({send, ReadWith(&MessageFromJson, GetMessageCall)}));
}

auto MessageController::MarkAsRead(const IReceivedMessage& message) -> Request {
    const auto send = [this, id = message.MessageUuid()] {
        return Post(Url(MarkAsReadCall, {Install(), Account()}), Json::Object{{"messageUuid", id}});
    };
    // Without a reader, the exchange ignores the content of a successful answer.
    return Request::element_type::Start(CoExchange({.send = send}));
}

auto MessageController::SendMessage(const Message& message) -> Request {
    // The return type is spelled out because a null pointer and a request would not deduce to one
    // type.
    const auto send = [this, message]() -> std::shared_ptr<ApiRequest> {
        const std::optional<Json> data = WriteData(message.Data, "SendMessage");
        if (!data)
            return nullptr;
        return Post(Url(SendMessageCall, {}), Json::Object{{"data", *data},
                                                           {"fromAccountUuid", Account()},
                                                           {"fromInstallUuid", Install()},
                                                           {"toAccountUuid", message.ToAccountUuid},
                                                           {"messageType", message.MessageType}});
    };
    return Request::element_type::Start(CoExchange({.send = send}));
}

auto MessageController::UpdateMessage(const IReceivedMessage& message, const StoredDictionary& updatedData) -> Request {
    // The version is taken when the update is requested, not when it is sent. If the message was
    // read at version 3 and has changed since, the server can answer with the stale-version code,
    // which checksVersion turns into ConcurrencyError.
    const auto send = [this, id = message.MessageUuid(), version = message.Version(),
                       updatedData]() -> std::shared_ptr<ApiRequest> {
        const std::optional<Json> data = WriteData(updatedData, "UpdateMessage");
        if (!data)
            return nullptr;
        // The hash is drawn at random for each send and does not depend on the data.
        return Post(Url(UpdateMessageCall, {Account(), Install(), id}),
                    Json::Object{{"version", version}, {"data", *data}, {"hash", randomChars(HashLength)}});
    };
    return Request::element_type::Start(CoExchange({.send = send, .checksVersion = true}));
}

MessageList MessageController::AccountMessages() const {
    Log::Warning("TODO. MessageController.AccountMessages not yet done!");
    return {};
}

// The exchange is taken by value so that the coroutine's frame owns it; a reference to the
// caller's temporary would dangle after the first suspension.
Routine MessageController::CoExchange(Exchange exchange) {
    // Keeps the controller alive while the routine is suspended, since the send functions hold a
    // plain `this`. The controller must therefore be owned by a shared_ptr.
    const auto self = shared_from_this();
    if (_playerAccessToken->HasExpired()) {
        const auto token = _playernames->RequestPlayerAccessToken(MessageResourceName);
        co_yield token;
        // What follows a yielded Fail counts on the routine not going on past it: the next line
        // uses the result without a check.
        if (token->Error())
            co_yield Fail(Translate(*token->Error()));
        _playerAccessToken = token->Result();
    }
    // Has to come after the renewal, or the address would carry the expired token.
    const std::shared_ptr<ApiRequest> call = exchange.send();
    if (!call)
        co_yield Fail(MessageErrors::GeneralError);
    co_yield call;
    if (call->Error())
        co_yield Fail(Translate(*call->Error(), exchange.checksVersion));
    if (exchange.read)
        co_yield exchange.read(call->Result()->Json);
}

// The ids are taken by value so that the token can be added as the last one without changing the
// caller's list.
std::string MessageController::Url(const char* call, std::vector<std::string> ids) const {
    ids.push_back(_playerAccessToken->Token());
    return Address::FromCall(call, ServerUrl, ids);
}

std::shared_ptr<ApiRequest> MessageController::Get(const std::string& url) const {
    return ApiRequest::Get(url, _buildVersion, _orvaneGameId);
}

std::shared_ptr<ApiRequest> MessageController::Post(const std::string& url, const Json& body) const {
    return ApiRequest::Post(url, body, _buildVersion, _orvaneGameId);
}

// Account and Install are asked for when send runs, so they give the ids as they are after any
// wait for a token.
std::string MessageController::Account() const {
    return _playernames->PlayerUuid();
}

std::string MessageController::Install() const {
    return _playernames->InstallUuid();
}

} // namespace Kestrel::Cloud
