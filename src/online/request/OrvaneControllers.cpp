#include "online/request/OrvaneControllers.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "online/request/Grant.h"
#include "online/request/OAuthRequest.h"

namespace KestrelEngine::Orvane {
namespace {

/// The call as it may be logged: without the value of its "access_token".
std::string Loggable(const std::string& call) {
    constexpr std::string_view Name = "access_token=";
    const auto at = call.find(Name);
    if (at == std::string::npos)
        return call;
    const auto end = call.find('&', at);
    return call.substr(0, at + Name.size()) + (end == std::string::npos ? "" : call.substr(end));
}

bool IsErrorAnswer(const Json& value) {
    return value.IsObject() && value.Contains("code") && value.Contains("message");
}

/// A server that refuses with an error status still says why, and then that is the answer.
bool IsRefusal(const WebRequest& request) {
    if (request.GetFailure() != WebRequest::Failure::HttpStatus)
        return false;
    const std::optional<Json> body = Json::TryParse(request.Text());
    return body && IsErrorAnswer(*body);
}

} // namespace

void HttpController::Get(const std::string& call, HttpHandler responseHandler, HttpHandler errorHandler) {
    _routineRunner->Run(CoGet(call, std::move(responseHandler), std::move(errorHandler)));
}

Routine HttpController::CoGet(std::string call, HttpHandler responseHandler, HttpHandler errorHandler) {
    const auto request = WebRequest::Get(call);
    co_yield request;
    if (request->HasError() && !IsRefusal(*request)) {
        if (errorHandler) {
            errorHandler(0, request->Error());
        } else {
            Log::Error("Calling: " + Loggable(call));
            Log::Error("Http error: " + request->Error());
        }
    } else if (responseHandler) {
        responseHandler(200, request->Text());
    }
}

void HttpController::Post(const std::string& call, const std::string& body, const WebRequest::Headers& headers,
                          HttpHandler responseHandler, HttpHandler errorHandler) {
    _routineRunner->Run(CoPost(call, body, headers, std::move(responseHandler), std::move(errorHandler)));
}

Routine HttpController::CoPost(std::string call, std::string body, WebRequest::Headers headers,
                               HttpHandler responseHandler, HttpHandler errorHandler) {
    const auto request = WebRequest::Post(call, body, headers);
    co_yield request;
    if (request->HasError() && !IsRefusal(*request)) {
        if (errorHandler) {
            errorHandler(0, request->Error());
        } else {
            // A grant's body holds a password or a refresh token.
            const bool grant = body.find("grant_type=") != std::string::npos;
            Log::Error("Calling: " + Loggable(call) + "\nSending: " + (grant ? "" : body) +
                       "\nHttp error: " + request->Error());
        }
    } else if (responseHandler) {
        responseHandler(200, request->Text());
    }
}

std::string ApiController::Url(const std::string& call) const {
    return WithVantor(call) + "&app=" + _gameUuid + "&v=" + std::to_string(_gameBuild);
}

namespace {

HttpHandler ApiAnswer(ApiController::JsonHandler responseHandler, HttpHandler errorHandler) {
    return [responseHandler = std::move(responseHandler),
            errorHandler = std::move(errorHandler)](int, const std::string& text) {
        const std::string trimmed = Strings::Trim(text);
        if (!trimmed.starts_with("{") && !trimmed.starts_with("[")) {
            if (errorHandler)
                errorHandler(0, "no internet :" + text);
            return;
        }
        const std::optional<Json> value = Json::TryParse(trimmed);
        if (!value) {
            if (errorHandler)
                errorHandler(0, "Unable to parse server json.");
        } else if (IsErrorAnswer(*value)) {
            if (errorHandler)
                errorHandler(JSONParse::IntField(*value, "code"), JSONParse::StringField(*value, "message"));
        } else if (responseHandler) {
            responseHandler(*value);
        }
    };
}

} // namespace

void ApiController::ApiGet(const std::string& call, JsonHandler responseHandler, HttpHandler errorHandler) {
    HttpHandler answer = ApiAnswer(std::move(responseHandler), errorHandler);
    _http->Get(Url(call), std::move(answer), std::move(errorHandler));
}

void ApiController::ApiPost(const std::string& call, const Json& json, JsonHandler responseHandler,
                            HttpHandler errorHandler) {
    HttpHandler answer = ApiAnswer(std::move(responseHandler), errorHandler);
    _http->Post(Url(call), json.ToString(), {{"Content-Type", "application/json"}}, std::move(answer),
                std::move(errorHandler));
}

OAuthController::OAuthController() : Servername(Settings::GetString("accountUrl") + "/login/") {}

void OAuthController::SetControllers(std::shared_ptr<IHttpController> http, std::string gameUuid, int gameBuild) {
    _http = std::move(http);
    _gameUuid = std::move(gameUuid);
    _gameBuild = gameBuild;
}

void OAuthController::LoginInstall(const std::string& installUuid, const std::string& installSecret,
                                   const std::string& scope) {
    Login(INSTALL_LOGIN, Kestrel::Cloud::Grant::PasswordForm(installUuid, installSecret, scope), GRANT_TYPE_PASSWORD);
}

void OAuthController::LoginPlayer(const std::string& username, const std::string& password, const std::string& scope) {
    Login(PLAYER_LOGIN, Kestrel::Cloud::Grant::PasswordForm(username, password, scope), GRANT_TYPE_PASSWORD);
}

void OAuthController::LoginInstall(const std::string& refreshToken, const std::string& scope) {
    Login(INSTALL_LOGIN, Kestrel::Cloud::Grant::RefreshTokenForm(refreshToken, scope), GRANT_TYPE_REFRESHTOKEN);
}

void OAuthController::LoginPlayer(const std::string& refreshToken, const std::string& scope) {
    Login(PLAYER_LOGIN, Kestrel::Cloud::Grant::RefreshTokenForm(refreshToken, scope), GRANT_TYPE_REFRESHTOKEN);
}

void OAuthController::Login(int type, const WebRequest::Form& form, const std::string& grantLabel) {
    if (!_http) {
        Log::Warning("Http controller of oAuth (" + LoginEndPoint() + ") not set!");
        return;
    }
    if (_loginBusy[type])
        return;
    _loginBusy[type] = true;
    const std::string url = WithVantor(LoginEndPoint()) + "&app=" + _gameUuid + "&v=" + std::to_string(_gameBuild);
    const std::weak_ptr<OAuthController> self = weak_from_this();
    _http->Post(
        url, WebRequest::EncodeForm(form), headers,
        [self, type, grantLabel](int, const std::string& answer) {
            if (const auto controller = self.lock())
                controller->OnAnswer(type, answer, grantLabel);
        },
        [self, type, grantLabel](int code, const std::string& message) {
            if (const auto controller = self.lock())
                controller->OnError(type, code, message, grantLabel);
        });
}

void OAuthController::OnAnswer(int type, const std::string& answer, const std::string& grantLabel) {
    using namespace JSONParse;
    const std::optional<Json> value = Json::TryParse(answer);
    if (!value || !value->IsObject())
        return OnError(type, 0, "", grantLabel);
    if (IsErrorAnswer(*value))
        return OnError(type, IntField(*value, "code"), StringField(*value, "message"), grantLabel);
    const auto granted = Kestrel::Cloud::OAuthResponse::FromBearerAnswer(*value);
    if (!granted) {
        Log::Warning("OAuth server returned unexpected token type: " + StringField(*value, "token_type"));
        _loginBusy[type] = false;
        return;
    }
    if (granted->AccessToken->Token().empty())
        return OnError(type, 0, "OAuth server returned no access token", grantLabel);
    _loginBusy[type] = false;
    (type == INSTALL_LOGIN ? InstallLoginEvent : PlayerLoginEvent)(granted->AccessToken, granted->RefreshToken,
                                                                   grantLabel);
}

void OAuthController::OnError(int type, int code, const std::string& message, const std::string& grantLabel) {
    if (message.empty())
        Log::Warning("Unknown error when connecting to OAuth server");
    _loginBusy[type] = false;
    (type == INSTALL_LOGIN ? InstallLoginFailedEvent : PlayerLoginFailedEvent)(code, message, grantLabel);
}

} // namespace KestrelEngine::Orvane
