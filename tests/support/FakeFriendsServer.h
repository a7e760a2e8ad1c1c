#pragma once

#include "support/FakePlatform.h"

#include <set>

namespace Testing {

/// The friends server, on the fake platform's port. It checks paths, fields and tokens.
class FakeFriendsServer {
public:
    /// Also sets "friendsUrl".
    explicit FakeFriendsServer(FakePlatform& platform);

private:
    using Names = std::set<std::string>;

    struct Player {
        std::string account;
        Vantor::Json info;
        Names friends;
        Names askedBy;
        Names blocked;
    };

    LoopbackServer::Reply Get(const std::string& name, const std::string& action);
    /// False for a refusal.
    bool Post(const std::string& name, const std::string& action, const Vantor::Json& body);
    LoopbackServer::Reply List(const std::string& member, const Names& names);

    std::map<std::string, Player> players; // by name
};

} // namespace Testing
