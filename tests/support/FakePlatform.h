#pragma once

#include "engine/base/Json.h"
#include "support/LoopbackServer.h"

#include <mutex>
#include <optional>

namespace Testing {

/// The online platform's account and leaderboard servers on a loopback port. It checks credentials, tokens and
/// signatures as the real ones do; `server.On` puts any other answer in front of a path.
class FakePlatform {
public:
    static constexpr char GameId[] = "0b5e7a52-harbor";

    /// Whom a token stands for. An install's has no account.
    struct Bearer {
        std::string resource;
        std::string account;
    };

    FakePlatform();

    /// Sets the addresses, the game id and the signing constants for the current run of the game.
    void Configure() const;
    /// The key that those constants give.
    static std::string SigningKey();

    /// Gives the account's id.
    std::string AddAccount(const std::string& name, const std::string& password);
    void AddScore(const std::string& name, int level, int population, const std::string& country = "US");
    /// As if every player had changed their password.
    void RevokeRefreshTokens();
    /// For further fake servers: who sent the request, if its token is good for the resource.
    std::optional<Bearer> Authorize(const LoopbackServer::Request& request, const std::string& resource);
    std::string NameOf(const std::string& accountId);

    /// The paths asked for so far, each followed by a blank.
    std::string Paths(const std::string& prefix = {}) const;

private:
    using Request = LoopbackServer::Request;
    using Reply = LoopbackServer::Reply;

    struct Account {
        std::string id;
        std::string password;
    };

    Reply RegisterInstall(const Request& request);
    Reply Login(const Request& request);
    Reply CreateAccount(const Request& request);
    Reply LinkInstall(const Request& request);
    Reply PostScore(const Request& request);
    Reply GetPage(const Request& request);
    Reply Issue(const Request& request, const std::string& account);
    std::vector<Vantor::Json> Ranking() const;
    std::string NewId(const std::string& kind);

    std::recursive_mutex mutex;
    int lastId = 0;
    std::map<std::string, std::string> installSecrets;
    std::map<std::string, Account> accounts;          // by name
    std::map<std::string, std::string> refreshTokens; // to account ids
    std::map<std::string, Bearer> accessTokens;
    std::map<std::string, Vantor::Json> scores; // by install id

public:
    // Last, so that it stops before the state goes.
    LoopbackServer server;
};

} // namespace Testing
