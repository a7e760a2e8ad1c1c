#include "online/friends/FriendsController.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "online/account/IPlayernameController.h"
#include "online/request/Address.h"
#include "online/request/ApiRequest.h"
#include "online/request/StoredJson.h"
#include "online/request/StoredLists.h"

#include <algorithm>
#include <set>

namespace Kestrel::Cloud {
namespace {

constexpr char FriendsCall[] = "{0}/friends/{1}?access_token={2}";
constexpr char RequestsCall[] = "{0}/friends/{1}/requests?access_token={2}";
constexpr char InviteCall[] = "{0}/friends/{1}/invite?access_token={2}";
constexpr char AcceptCall[] = "{0}/friends/{1}/accept?access_token={2}";
constexpr char BlockCall[] = "{0}/friends/{1}/block?access_token={2}";
constexpr char UnblockCall[] = "{0}/friends/{1}/unblock?access_token={2}";
constexpr char RemoveInviteCall[] = "{0}/friends/{1}/clear?access_token={2}";
constexpr char RemoveAllInvitesCall[] = "{0}/friends/{1}/requests/delete?access_token={2}";

constexpr char FriendsKey[] = "friends";
constexpr char InvitesKey[] = "invites";
constexpr char ReadInvitesKey[] = "readInvites";
constexpr char BlockedKey[] = "blocked";
constexpr char InvitedKey[] = "invited";
constexpr char LastUpdatedKey[] = "lastUpdated";

Json About(const std::string& friendName) {
    return Json::Object{{"friendName", friendName}};
}

/// The effect of a call whose answer is not read: it changes one list.
template <class Change>
auto OnList(const char* key, Change change) {
    return [key, change](StoredDictionary lists, const Json&) {
        change(StoredLists::GetOrAdd(lists, key));
        return true;
    };
}

auto AddName(const char* key, const std::string& name) {
    return OnList(key, [name](StoredList list) { list.Add(name); });
}

auto RemoveName(const char* key, const std::string& name) {
    return OnList(key, [name](StoredList list) { StoredLists::RemoveFirst(list, name); });
}

FriendList FriendsIn(const StoredList& list) {
    FriendList friends;
    for (const StoredValue& entry : list)
        if (auto player = entry.AsRecord<Friend>())
            friends.push_back(std::move(player));
    return friends;
}

void RemoveFirstOf(StoredList list, const std::string& account) {
    const auto entry = std::ranges::find_if(list.Items(), [&](const StoredValue& value) {
        const auto player = value.AsRecord<Friend>();
        return player && player->AccountUuid() == account;
    });
    if (entry != list.Items().end())
        list.Items().erase(entry);
}

/// Only a list that has grown has newcomers, however its members changed.
FriendList FindNew(const FriendList& oldFriends, FriendList friends) {
    if (oldFriends.size() >= friends.size())
        return {};
    std::set<std::string> known;
    for (const auto& player : oldFriends)
        known.insert(player->AccountUuid());
    std::erase_if(friends, [&](const auto& player) { return known.contains(player->AccountUuid()); });
    return friends;
}

/// Gives those who were not in it before.
FriendList ReplaceList(StoredDictionary lists, const char* key, const Json::Array& entries) {
    StoredList fetched;
    for (const Json& entry : entries)
        if (const auto player = Friend::FromJson(entry))
            fetched.Add(player);
    FriendList newcomers = FindNew(FriendsIn(StoredLists::GetOrAdd(lists, key)), FriendsIn(fetched));
    lists.Set(key, fetched);
    return newcomers;
}

FriendErrors FriendError(const ApiError& error) {
    if (error.NoInternet)
        return FriendErrors::NoInternet;
    if (error.ServerError)
        Log::Error("Server error in FriendsController: " + error.Error);
    Log::Warning("Api call failed in FriendsController: " + error.Error);
    return FriendErrors::GeneralError;
}

} // namespace

FriendsController::FriendsController(std::shared_ptr<IPlayernameController> playernameController,
                                     StoredDictionary storage)
    : _playernameController(std::move(playernameController)), _storage(storage),
      ServerUrl(Settings::GetString("friendsUrl")) {}

std::vector<std::string> FriendsController::BlockedPlayernames() const {
    return StoredLists::Texts(List(BlockedKey));
}

FriendList FriendsController::Invites() const {
    return FriendsIn(List(InvitesKey));
}

std::vector<std::string> FriendsController::KnownFriends() const {
    return StoredLists::Texts(List(ReadInvitesKey));
}

FriendList FriendsController::Friends() const {
    return FriendsIn(List(FriendsKey));
}

std::vector<std::string> FriendsController::Invited() const {
    return StoredLists::Texts(List(InvitedKey));
}

auto FriendsController::UpdateInfo(const StoredDictionary& jsonInfo) -> Request {
    const std::optional<Json> info = StoredJson::TryWrite(jsonInfo);
    if (!info)
        throw std::invalid_argument("UpdateInfo(IDictionary<string, object> info): info is not valid json.");
    const std::string name = _playernameController->PlayerName();
    if (name.empty()) {
        Log::Warning("Unable to update friend data! PlayernameController is not loged in yet.");
        return nullptr;
    }
    return Call(FriendsCall, Json::Object{{"data", *info}, {"playername", name}}, nullptr);
}

auto FriendsController::Invite(const std::string& friendName) -> Request {
    return Call(InviteCall, About(friendName), AddName(InvitedKey, friendName));
}

void FriendsController::MarkFriendKnown(const std::string& friendName) {
    List(ReadInvitesKey).Add(friendName);
}

void FriendsController::UnmarkFriendKnown(const std::string& friendName) {
    StoredLists::RemoveFirst(List(ReadInvitesKey), friendName);
}

auto FriendsController::Accept(const IFriend& player) -> Request {
    const auto befriend = [accepted = Friend(player)](StoredDictionary lists, const Json&) {
        StoredLists::GetOrAdd(lists, FriendsKey).Add(accepted);
        RemoveFirstOf(StoredLists::GetOrAdd(lists, InvitesKey), accepted.AccountUuid());
        return true;
    };
    return Call(AcceptCall, About(player.FriendName()), befriend);
}

auto FriendsController::Block(const IFriend& player) -> Request {
    return Call(BlockCall, About(player.FriendName()), AddName(BlockedKey, player.FriendName()));
}

auto FriendsController::Unblock(const std::string& friendName) -> Request {
    return Call(UnblockCall, About(friendName), RemoveName(BlockedKey, friendName));
}

auto FriendsController::RemoveInvite(const IFriend& player) -> Request {
    return Call(RemoveInviteCall, About(player.FriendName()), RemoveName(InvitedKey, player.FriendName()));
}

auto FriendsController::RemoveAllInvites() -> Request {
    return Call(RemoveAllInvitesCall, std::nullopt, OnList(InvitedKey, [](StoredList list) { list.Items().clear(); }));
}

auto FriendsController::RefreshLists() -> Request {
    return CloudRequest<FriendErrors>::Start(CoRefreshLists());
}

Routine FriendsController::CoRefreshLists() {
    const auto self = shared_from_this();
    Request step = RefreshList(FriendsCall, "friends", FriendsKey, NewFriendEvent);
    co_yield step;
    if (!step->Error()) {
        step = RefreshList(RequestsCall, "requests", InvitesKey, NewInviteEvent);
        co_yield step;
    }
    if (step->Error())
        co_yield Fail(*step->Error());
}

auto FriendsController::RefreshList(const char* call, const char* member, const char* key,
                                    const Event<const FriendList&>& onNew) -> Request {
    return Call(call, std::nullopt, [member, key, &onNew](StoredDictionary lists, const Json& answer) {
        if (const Json& entries = answer[member]; entries.IsArray())
            if (const FriendList newcomers = ReplaceList(lists, key, entries.AsArray()); !newcomers.empty())
                onNew(newcomers);
        return answer.IsObject() || answer.IsArray();
    });
}

auto FriendsController::Call(const char* call, std::optional<Json> body, Effect effect) -> Request {
    return CloudRequest<FriendErrors>::Start(CoCall(call, std::move(body), std::move(effect)));
}

Routine FriendsController::CoCall(const char* call, std::optional<Json> body, Effect effect) {
    const auto self = shared_from_this();
    if (_accessToken->HasExpired()) {
        const Request token = GetAccessToken();
        co_yield token;
        if (token->Error())
            co_yield Fail(*token->Error());
    }
    // Taken now: by the time of the answer the install may be somebody else's.
    const StoredDictionary lists = PlayerStorage();
    const std::vector values{_playernameController->PlayerUuid(), _accessToken->Token()};
    const std::string url = Address::FromCall(call, ServerUrl, values);
    const auto request = body ? ApiRequest::Post(url, *body) : ApiRequest::Get(url);
    co_yield request;
    if (request->Error())
        co_yield Fail(FriendError(*request->Error()));
    if (effect && !effect(lists, request->Result()->Json)) {
        Log::Error(std::string("Api call ") + call + " return unexpected json!");
        co_yield Fail(FriendErrors::GeneralError);
    }
}

auto FriendsController::GetAccessToken() -> Request {
    return CloudRequest<FriendErrors>::Start(CoGetAccessToken());
}

Routine FriendsController::CoGetAccessToken() {
    const auto self = shared_from_this();
    const auto token = _playernameController->RequestPlayerAccessToken(FriendResourceName);
    co_yield token;
    if (token->Error() == PlayernameErrors::NoInternet)
        co_yield Fail(FriendErrors::NoInternet);
    if (token->Error() == PlayernameErrors::LostValidRefreshToken)
        co_yield Fail(FriendErrors::LostRefreshToken);
    if (!token->Result() || token->Result()->HasExpired())
        co_yield Fail(FriendErrors::GeneralError);
    _accessToken = token->Result();
}

StoredDictionary FriendsController::PlayerStorage() const {
    return StoredDictionary(_storage).GetOrAddDictionary(_playernameController->PlayerUuid());
}

StoredList FriendsController::List(const char* key) const {
    return StoredLists::GetOrAdd(PlayerStorage(), key);
}

DateTime FriendsController::LastUpdated() const {
    std::int64_t ticks = 0;
    if (StoredDictionary lists = PlayerStorage(); !lists.Read(LastUpdatedKey, ticks))
        lists.Set(LastUpdatedKey, ticks);
    return DateTime().AddTicks(ticks);
}

std::optional<std::vector<std::string>> FriendsController::FriendNameFromJson(const Json& json,
                                                                              const std::string& listName) {
    const auto names = StoredJson::Read(json).Get(listName).TryAs<StoredList>();
    return names ? std::optional(StoredLists::Texts(*names)) : std::nullopt;
}

} // namespace Kestrel::Cloud
