#pragma once

#include "online/request/JSONParse.h"

namespace Kestrel::Cloud {

/// The account server's answer about a new account.
struct PlayerNameData {
    /// None unless it is an object.
    static std::optional<PlayerNameData> fromJson(const Json& value) {
        using namespace JSONParse;
        if (!value.IsObject())
            return std::nullopt;
        return PlayerNameData{StringField(value, "email"), StringField(value, "username"), StringField(value, "qauId"),
                              BoolField(value, "aweberSubscription"), StringField(value, "role", "player")};
    }

    std::string Email;
    std::string Playername;
    std::string AccountUuid;
    bool AweberSubscription = false;
    std::string Role;
};

} // namespace Kestrel::Cloud
