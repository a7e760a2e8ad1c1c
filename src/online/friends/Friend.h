#pragma once

#include "online/friends/GameInfo.h"

namespace Vantor {
class Json;
}

namespace Kestrel::Cloud {

/// Another player: a friend, or one who asks to be.
class IFriend {
public:
    virtual ~IFriend() = default;

    virtual const std::string& AccountUuid() const = 0;
    virtual const std::string& FriendName() const = 0;
    virtual std::vector<std::string> GameUuids() const = 0;
    /// Throws for a game that is not among `GameUuids`.
    virtual const IGameInfo& GameData(const std::string& gameUuid) const = 0;
};

using FriendList = std::vector<std::shared_ptr<IFriend>>;

class Friend : public IFriend, public IStorable {
public:
    using Games = OrderedMap<std::string, GameInfo>;

    /// Null for an entry without an account id.
    static std::shared_ptr<Friend> FromJson(const Json& entry);

    Friend() = default;
    Friend(std::string accountUuid, std::string friendName, Games games)
        : _games(std::move(games)), accountUuid(std::move(accountUuid)), friendName(std::move(friendName)) {}
    /// A storable copy.
    explicit Friend(const IFriend& other);

    const std::string& AccountUuid() const override { return accountUuid; }
    const std::string& FriendName() const override { return friendName; }
    std::vector<std::string> GameUuids() const override { return _games.Keys(); }
    const IGameInfo& GameData(const std::string& gameUuid) const override { return _games.At(gameUuid); }

    StoredDictionary ToStorage() const override;
    void FromStorage(const StoredDictionary& dictionary) override;

private:
    Games _games;
    std::string accountUuid;
    std::string friendName;
};

} // namespace Kestrel::Cloud
