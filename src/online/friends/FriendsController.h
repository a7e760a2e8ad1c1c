#pragma once

#include "engine/base/Json.h"
#include "online/friends/IFriendsController.h"
#include "online/request/AccessToken.h"

namespace Kestrel::Cloud {

class IPlayernameController;

/// The client of the friends server (the setting "friendsUrl"). Each player's lists are kept in the given dictionary,
/// which its owner saves. Always held by a `shared_ptr`.
class FriendsController : public IFriendsController, public std::enable_shared_from_this<FriendsController> {
public:
    static constexpr char FriendResourceName[] = "friends";

    FriendsController(std::shared_ptr<IPlayernameController> playernameController, StoredDictionary storage);

    std::vector<std::string> BlockedPlayernames() const override;
    FriendList Invites() const override;
    std::vector<std::string> KnownFriends() const override;
    FriendList Friends() const override;
    std::vector<std::string> Invited() const override;

    void StartUpdateLoop(std::function<StoredDictionary()>) override {}
    Request UpdateInfo(const StoredDictionary& jsonInfo) override;
    Request Invite(const std::string& friendName) override;
    void MarkFriendKnown(const std::string& friendName) override;
    void UnmarkFriendKnown(const std::string& friendName) override;
    Request Accept(const IFriend& player) override;
    Request Block(const IFriend& player) override;
    Request Unblock(const std::string& friendName) override;
    Request RemoveInvite(const IFriend& player) override;
    Request RemoveAllInvites() override;
    Request RefreshLists() override;

private:
    /// What a good answer does to the lists of the player who made the call. False when it cannot be used.
    using Effect = std::function<bool(StoredDictionary lists, const Json& answer)>;

    /// A POST when there is a body.
    Request Call(const char* call, std::optional<Json> body, Effect effect);
    Routine CoCall(const char* call, std::optional<Json> body, Effect effect);
    Request GetAccessToken();
    Routine CoGetAccessToken();
    Routine CoRefreshLists();
    Request RefreshList(const char* call, const char* member, const char* key, const Event<const FriendList&>& onNew);

    StoredDictionary PlayerStorage() const;
    StoredList List(const char* key) const;
    DateTime LastUpdated() const;
    static std::optional<std::vector<std::string>> FriendNameFromJson(const Json& json, const std::string& listName);

    std::shared_ptr<IAccessToken> _accessToken = std::make_shared<AccessToken>();
    std::shared_ptr<IPlayernameController> _playernameController;
    StoredDictionary _storage;
    std::string ServerUrl;
};

} // namespace Kestrel::Cloud
