/*
 * Answers the friends calls that arrive on the platform's server and keeps the players in memory.
 * A request needs a token for "friends" and a path under its own account; the rest of the path is
 * the action, which GET and POST hand to separate methods. An invitation is stored with the player
 * who was asked, until it is accepted, cleared or withdrawn.
 */
#include "support/FakeFriendsServer.h"

#include "engine/base/Settings.h"

using namespace Vantor;

namespace Testing {

using Reply = LoopbackServer::Reply;

FakeFriendsServer::FakeFriendsServer(FakePlatform& platform) {
    Settings::Override("friendsUrl", platform.server.Url());
    // The handler refers to this object and to the platform, so both must outlive the requests.
    platform.server.OnRequest("/friends/", [this, &platform](const LoopbackServer::Request& request) {
        const auto bearer = platform.Authorize(request, "friends");
        const std::string root = bearer ? "/friends/" + bearer->account : "";
        if (!bearer || !request.path.starts_with(root))
            return Reply{401, "bad token"};
        // "/friends/account-1/invite" leaves "/invite" as the action, and the bare root leaves an
        // empty one.
        const std::string name = platform.NameOf(bearer->account), action = request.path.substr(root.size());
        players[name].account = bearer->account;
        if (request.method == "GET")
            return Get(name, action);
        const bool agreed = Post(name, action, Json::Parse(request.body));
        return Reply{.body = agreed ? "{}" : R"({"code": 400, "message": "refused", "error": 700})"};
    });
}

Reply FakeFriendsServer::Get(const std::string& name, const std::string& action) {
    if (action.empty())
        return List("friends", players[name].friends);
    if (action == "/requests")
        return List("requests", players[name].askedBy);
    if (action != "/requests/delete")
        return {404, "no such call"};
    // Withdraws what the caller has asked of others; requests made to the caller stay.
    for (auto& [otherName, other] : players)
        other.askedBy.erase(name);
    return {.body = "{}"};
}

bool FakeFriendsServer::Post(const std::string& name, const std::string& action, const Json& body) {
    Player& player = players[name];
    if (action.empty() && body["playername"] == name && body["data"].IsObject()) {
        player.info = body["data"];
        return true;
    }
    if (!body["friendName"].IsString())
        return false;
    const std::string& otherName = body["friendName"].AsString();
    // Creates a player who has not called yet, so that one can be invited too. The reference
    // `player` stays valid, as inserting into a map moves no entries.
    Player& other = players[otherName];
    // If the other player has blocked the caller, no branch matches and the invitation ends as a
    // refusal.
    if (action == "/invite" && !other.blocked.contains(name))
        other.askedBy.insert(name);
    else if (action == "/accept" && player.askedBy.erase(otherName)) {
        // Reached only if the other player had asked, because erase gave 1. The friendship is then
        // entered on both sides.
        player.friends.insert(otherName);
        other.friends.insert(name);
    } else if (action == "/block")
        player.blocked.insert(otherName);
    else if (action == "/unblock")
        player.blocked.erase(otherName);
    else if (action == "/clear")
        other.askedBy.erase(name);
    else
        return false;
    return true;
}

Reply FakeFriendsServer::List(const std::string& member, const Names& names) {
    Json::Array entries;
    for (const std::string& name : names) {
        const Json game = Json::Object{{"gameName", "Harborview"}, {"gameData", players[name].info}};
        entries.push_back(Json::Object{{"accountUuid", players[name].account},
                                       {"playerName", name},
                                       {"data", Json::Object{{FakePlatform::GameId, game}}}});
    }
    return {.body = Json(Json::Object{{member, entries}}).ToString()};
}

} // namespace Testing
