/*
 * Keeps the messages between accounts in memory and answers the calls to send, list, read, update
 * and mark them. The handler first checks token, game and version field, then passes the request
 * on with the account taken from the token, so the later steps compare against that and not
 * against a claim in the request. Messages are kept in the order sent and are not removed; reading
 * one merely hides it from the inbox.
 */
#include "support/FakeMessagesServer.h"

#include "engine/base/Settings.h"
#include "engine/base/Strings.h"

using namespace Vantor;

namespace Testing {
namespace {

const LoopbackServer::Reply Done{.body = "{}"};
const LoopbackServer::Reply BadRequest{400, "bad request"};

} // namespace

FakeMessagesServer::FakeMessagesServer(FakePlatform& platform) {
    Settings::Override("messagesUrl", platform.server.Url());
    // Taken by value, because operator[] on the fields inserts a missing one as empty text.
    platform.server.OnRequest("/messages/", [this, &platform](LoopbackServer::Request request) {
        const auto bearer = platform.Authorize(request, "messages");
        if (!bearer || request.fields["app"] != FakePlatform::GameId || request.fields["v"].empty())
            return Reply{401, "bad token or game"};
        return Handle(request, bearer->account);
    });
}

auto FakeMessagesServer::Handle(const LoopbackServer::Request& request, const std::string& account) -> Reply {
    // An unreadable body becomes a default Json, which fails the field checks below instead of
    // throwing.
    const Json body = Json::TryParse(request.body).value_or(Json());
    const bool posted = request.method == "POST";
    if (posted && request.path == "/messages/send")
        return Send(body, account);

    // The other calls are /messages/kind/id/kind/id, perhaps with /kind/id once more.
    std::vector<std::string> parts = Strings::Split(request.path, '/');
    // "/messages/inbox/install-1/player/account-2" gives "inbox" at 2, "player" at 4 and the
    // account at 5. Padding to eight keeps the reads in bounds and leaves a missing part empty,
    // hence the trailing space in "inbox player ".
    parts.resize(8);
    const std::string route = parts[2] + " " + parts[4] + " " + parts[6];
    // Paths that start with the player have the account at 3 and the install at 5; in the others
    // the two are swapped.
    const bool accountFirst = parts[2] == "player";
    if (parts[accountFirst ? 3 : 5] != account || !parts[accountFirst ? 5 : 3].starts_with("install-"))
        return {403, "not yours"};

    if (!posted && (route == "inbox player " || route == "inbox player tag"))
        return Inbox(account, parts[7]);
    if (Json* message = Find(account, parts[7]); message && route == "player install message")
        return posted ? Update(*message, body) : Reply{.body = message->ToString()};
    if (Json* message = Find(account, body["messageUuid"].AsString("")); message && route == "read player ") {
        message->AsObject().Set("read", true);
        return Done;
    }
    return BadRequest;
}

auto FakeMessagesServer::Send(const Json& body, const std::string& account) -> Reply {
    if (body["fromAccountUuid"] != account || !body["fromInstallUuid"].IsString() ||
        !body["toAccountUuid"].IsString() || !body["messageType"].IsString() || !body["data"].IsObject())
        return BadRequest;
    Json::Object& message = messages.emplace_back(body).AsObject();
    // The size already counts the new message, so the first is "message #1". The blank and the #
    // must be encoded when the id is put in a path.
    message.Set("messageUuid", "message #" + std::to_string(messages.size()));
    message.Set("version", 1);
    return Done;
}

auto FakeMessagesServer::Inbox(const std::string& account, const std::string& tag) const -> Reply {
    // The mere presence of "read" hides a message, and an empty tag lets any type through.
    Json::Array listed;
    for (const Json& message : messages)
        if (message["toAccountUuid"] == account && !message.Contains("read") &&
            (tag.empty() || message["messageType"] == tag))
            listed.push_back(message);
    return {.body = Json(Json::Object{{"playerMessages", listed}}).ToString()};
}

auto FakeMessagesServer::Update(Json& message, const Json& body) -> Reply {
    if (!body["data"].IsObject() || body["hash"].AsString("").size() != 8)
        return BadRequest;
    // Of two clients that both hold version 1, the first to update makes it 2, and the second is
    // told that its version is stale.
    if (body["version"] != message["version"])
        return {.body = R"({"code": 409, "message": "stale version", "error": 807})"};
    message.AsObject().Set("data", body["data"]);
    message.AsObject().Set("version", body["version"].AsInt() + 1);
    return Done;
}

// Compares the recipient as well as the id, so another account's message is not found. The pointer
// holds only until Send grows the vector.
Json* FakeMessagesServer::Find(const std::string& account, const std::string& id) {
    for (Json& message : messages)
        if (message["toAccountUuid"] == account && message["messageUuid"] == id)
            return &message;
    return nullptr;
}

} // namespace Testing
