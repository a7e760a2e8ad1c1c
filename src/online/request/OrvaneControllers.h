#pragma once

#include "engine/base/Event.h"
#include "online/leaderboards/OrvaneLeaderboardController.h"

#include <array>
#include <functional>

// The older client's calls in callback style: each transfer runs as a routine and ends in one of two handlers.

namespace KestrelEngine::Orvane {

/// (code, text): 200 and the body, or 0 and what went wrong.
using HttpHandler = std::function<void(int, const std::string&)>;

class IHttpController {
public:
    virtual ~IHttpController() = default;

    virtual void Post(const std::string& call, const std::string& body, const WebRequest::Headers& headers,
                      HttpHandler responseHandler, HttpHandler errorHandler) = 0;
    virtual void Get(const std::string& call, HttpHandler responseHandler, HttpHandler errorHandler) = 0;
};

/// Without an error handler a failure is logged, with no credential in the line.
class HttpController : public IHttpController {
public:
    explicit HttpController(std::shared_ptr<IRoutine> routineRunner) : _routineRunner(std::move(routineRunner)) {}

    void Post(const std::string& call, const std::string& body, const WebRequest::Headers& headers,
              HttpHandler responseHandler, HttpHandler errorHandler) override;
    void Get(const std::string& call, HttpHandler responseHandler, HttpHandler errorHandler) override;

private:
    static Routine CoGet(std::string call, HttpHandler responseHandler, HttpHandler errorHandler);
    static Routine CoPost(std::string call, std::string body, WebRequest::Headers headers, HttpHandler responseHandler,
                          HttpHandler errorHandler);

    std::shared_ptr<IRoutine> _routineRunner;
};

/// JSON calls with the game's id and build.
class ApiController {
public:
    using JsonHandler = std::function<void(const Json&)>;

    ApiController(std::shared_ptr<IHttpController> http, std::string gameUuid, int gameBuild)
        : _http(std::move(http)), _gameUuid(std::move(gameUuid)), _gameBuild(gameBuild) {}

    void ApiGet(const std::string& call, JsonHandler responseHandler, HttpHandler errorHandler);
    void ApiPost(const std::string& call, const Json& json, JsonHandler responseHandler, HttpHandler errorHandler);

private:
    std::string Url(const std::string& call) const;

    std::shared_ptr<IHttpController> _http;
    std::string _gameUuid;
    int _gameBuild;
};

/// Token grants for the install and the player, one of each kind at a time. Always held by a `shared_ptr`.
class OAuthController : public std::enable_shared_from_this<OAuthController> {
public:
    static constexpr int INSTALL_LOGIN = 0;
    static constexpr int PLAYER_LOGIN = 1;
    static constexpr char GRANT_TYPE_PASSWORD[] = "password";
    static constexpr char GRANT_TYPE_REFRESHTOKEN[] = "refreshtoken";

    OAuthController();

    void SetControllers(std::shared_ptr<IHttpController> http, std::string gameUuid, int gameBuild);
    void LoginInstall(const std::string& installUuid, const std::string& installSecret, const std::string& scope);
    void LoginPlayer(const std::string& username, const std::string& password, const std::string& scope);
    void LoginInstall(const std::string& refreshToken, const std::string& scope);
    void LoginPlayer(const std::string& refreshToken, const std::string& scope);
    std::string LoginEndPoint() const { return Servername + OAuthResource; }

    std::string OAuthResource;

    /// (token, refresh token, grant label)
    Event<const std::shared_ptr<AccessToken>&, const std::string&, const std::string&> PlayerLoginEvent;
    Event<const std::shared_ptr<AccessToken>&, const std::string&, const std::string&> InstallLoginEvent;
    /// (code, message, grant label)
    Event<int, const std::string&, const std::string&> PlayerLoginFailedEvent;
    Event<int, const std::string&, const std::string&> InstallLoginFailedEvent;

private:
    void Login(int type, const WebRequest::Form& form, const std::string& grantLabel);
    void OnAnswer(int type, const std::string& answer, const std::string& grantLabel);
    void OnError(int type, int code, const std::string& message, const std::string& grantLabel);

    std::string Servername;
    std::shared_ptr<IHttpController> _http;
    WebRequest::Headers headers{{"Content-Type", "application/x-www-form-urlencoded"}};
    std::array<bool, 2> _loginBusy{};
    std::string _gameUuid;
    int _gameBuild = 0;
};

} // namespace KestrelEngine::Orvane
