#pragma once

#include "engine/base/Event.h"
#include "online/friends/Friend.h"
#include "online/request/CloudRequest.h"

#include <functional>

namespace Kestrel::Cloud {

enum class FriendErrors { NoInternet = 0, GeneralError = 1, LostRefreshToken = 3 };

/// The linked player's friendships. The lists change only once the server has agreed.
class IFriendsController {
public:
    using Request = CloudRequest<FriendErrors>::Ptr;

    virtual ~IFriendsController() = default;

    /// Those blocked from this install.
    virtual std::vector<std::string> BlockedPlayernames() const = 0;
    /// Those who ask to be the player's friend.
    virtual FriendList Invites() const = 0;
    virtual std::vector<std::string> KnownFriends() const = 0;
    virtual FriendList Friends() const = 0;
    /// Those invited from this install.
    virtual std::vector<std::string> Invited() const = 0;

    /// Does nothing: the owner calls `UpdateInfo` and `RefreshLists` when it sees fit.
    virtual void StartUpdateLoop(std::function<StoredDictionary()> getJsonInfo) = 0;
    /// Publishes plain values for friends to see, and throws for any others. Null while there is no player name.
    virtual Request UpdateInfo(const StoredDictionary& jsonInfo) = 0;
    virtual Request Invite(const std::string& friendName) = 0;
    virtual void MarkFriendKnown(const std::string& friendName) = 0;
    virtual void UnmarkFriendKnown(const std::string& friendName) = 0;
    virtual Request Accept(const IFriend& player) = 0;
    virtual Request Block(const IFriend& player) = 0;
    virtual Request Unblock(const std::string& friendName) = 0;
    virtual Request RemoveInvite(const IFriend& player) = 0;
    virtual Request RemoveAllInvites() = 0;
    /// Fetches `Friends`, then `Invites`.
    virtual Request RefreshLists() = 0;

    /// Raised by a refresh, with those who were not in the list before.
    Event<const FriendList&> NewInviteEvent;
    Event<const FriendList&> NewFriendEvent;
};

} // namespace Kestrel::Cloud
