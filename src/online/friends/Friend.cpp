#include "online/friends/Friend.h"

#include "core/util/IDictionaryExtensions.h"
#include "online/request/JSONParse.h"
#include "online/request/StoredJson.h"

namespace Kestrel::Cloud {

std::shared_ptr<Friend> Friend::FromJson(const Json& entry) {
    const std::string account = Core::IDictionaryExtensions::Plain(entry["accountUuid"]).ToString();
    if (account.empty())
        return nullptr;
    Games games;
    if (entry["data"].IsObject())
        for (const auto& [id, game] : entry["data"].AsObject())
            if (game.IsObject())
                games.Set(id, GameInfo(JSONParse::StringField(game, "gameName"), StoredJson::Read(game["gameData"])));
    return std::make_shared<Friend>(account, JSONParse::StringField(entry, "playerName"), std::move(games));
}

Friend::Friend(const IFriend& other) : accountUuid(other.AccountUuid()), friendName(other.FriendName()) {
    for (const std::string& id : other.GameUuids())
        _games.Set(id, GameInfo(other.GameData(id).Name(), other.GameData(id).Data()));
}

StoredDictionary Friend::ToStorage() const {
    StoredDictionary games;
    for (const auto& [id, game] : _games)
        games.Set(id, game);
    return {{"accountUuid", accountUuid}, {"friendName", friendName}, {"gameData", games}};
}

void Friend::FromStorage(const StoredDictionary& dictionary) {
    dictionary.Read("accountUuid", accountUuid);
    dictionary.Read("friendName", friendName);
    _games.Clear();
    for (const auto& [id, stored] : dictionary.Get("gameData", StoredDictionary()))
        if (const auto game = stored.AsRecord<GameInfo>())
            _games.Set(id, *game);
}

} // namespace Kestrel::Cloud
