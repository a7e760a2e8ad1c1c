/*
 * Runs the account operations as routines on one runner: each posts to the server, yields until
 * the answer is in, and then either stores what it got or throws. Creating a player name and
 * linking to one are chains of the smaller tasks, with a check for an exception after each. The
 * steps hand on their results through the token fields and the stored record, not through return
 * values, so their order matters. An install has to be registered before it can log in, and logged
 * in before it can create a player. Events go out beside the exceptions, for listeners that do not
 * hold the task.
 */
#include "online/account/OrvaneController.h"

#include "core/interfaces/MultiplatformManager.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "online/account/AccountRules.h"
#include "online/account/PlayerNameData.h"
#include "online/request/Address.h"
#include "online/request/OrvaneException.h"

// Each routine first takes a share in the controller, because it may outlive the scene that made both.

namespace KestrelEngine::Orvane {
namespace {

using Kestrel::Cloud::Address;
using Kestrel::Cloud::OrvaneException;
namespace AccountRules = Kestrel::Cloud::AccountRules;

constexpr char FullScope[] = "read-write";

[[noreturn]] void Fail(const std::string& message, int httpCode, int errorCode) {
    throw OrvaneException(message, httpCode, errorCode);
}

[[noreturn]] void Fail(const ApiRequest::ApiResponse& response) {
    Fail(response.Error, response.Code, response.ErrorCode);
}

/// For an answer that is not what the call gives. The address must carry no token.
[[noreturn]] void FailUnexpected(const std::string& address, const std::optional<Json>& data) {
    // Callers come here with an object only when a field they need turned out empty, so the kind
    // of the answer is worth naming only in the other case.
    if (data && data->IsObject())
        Log::Error(address + " returned an incomplete answer");
    else
        Log::Error(address + " returned " + JSONParse::KindName(data.value_or(Json())) + " but was expecting Object");
    // The HTTP status was 200 for these callers, yet both codes go out as 0, the value the
    // routines below also use for a call without a connection. Only the message tells the two
    // apart.
    Fail("Server returned unexpected json!", 0, 0);
}

/// The sub-task's exception ends the routine that waits on it.
Yield Awaiting(const Task& task) {
    return task->YieldUntilDone();
}

} // namespace

OrvaneController::OrvaneController(Component& runner, std::string orvaneGameId, int buildVersion)
    : ServerUrl(Settings::GetString("accountUrl")), LoginUrl(ServerUrl + "/login/accounts"), _runner(runner),
      _orvaneGameId(std::move(orvaneGameId)), _buildVersion(buildVersion) {}

std::string OrvaneController::DeviceVendorId() const {
    return MultiplatformManager::Instance().NativeBindings().UniqueID();
}

bool OrvaneController::IsValidPlayername(const std::string& name) const {
    return AccountRules::IsValidPlayername(name);
}

bool OrvaneController::IsValidPassword(const std::string& password) const {
    return AccountRules::IsValidPassword(password);
}

// Uuid and name of the player stay stored, so the install can still be linked after this; only the
// login is gone.
void OrvaneController::LogOutPlayer() {
    _playerAccessToken = std::make_shared<AccessToken>();
    stored.SetCredential(RefreshTokenKey, "");
}

// The stored player name stays. With the uuid emptied it no longer counts as a link, because
// IsLinkedToPlayerName asks for both.
void OrvaneController::ClearInstall() {
    LogOutPlayer();
    // A new install must not go on with the old one's token.
    _installAccessToken = nullptr;
    stored.Set(InstallUuidKey, "");
    stored.SetCredential(InstallSecretKey, "");
    stored.Set(PlayerUuidKey, "");
}

Task OrvaneController::Start(Routine routine) {
    return std::make_shared<VantorRoutineTask<>>(std::move(routine), _runner);
}

// Adds the build version, as text, and the game id to the call, so the routines only supply
// address and body.
std::shared_ptr<ApiRequest> OrvaneController::Post(const std::string& call, const Json& body) const {
    return ApiRequest::Post(call, body, std::to_string(_buildVersion), _orvaneGameId);
}

Task OrvaneController::RegisterInstall() {
    return Start(CoRegisterInstall());
}

Routine OrvaneController::CoRegisterInstall() {
    const auto self = shared_from_this();
    // A repeated call ends here without a request and without CreateInstallEvent, so a listener
    // must not wait for that event.
    if (IsInstallRegistered()) {
        Log::Warning("This install is allready registered. Doing thing!");
        co_return;
    }
    const std::string address = ServerUrl + "/installs";
    const auto call = Post(address, AccountRules::jsonInstall(_orvaneGameId, DeviceVendorId()));
    co_yield call;
    const ApiRequest::ApiResponse response = call->Response();
    if (response.Code != 200) {
        CreateInstallEvent(false, response.Error, response.ErrorCode);
        Fail(response);
    }
    const std::string secret = JSONParse::StringField(response.Data.value_or(Json()), "secret");
    const std::string uuid = JSONParse::StringField(response.Data.value_or(Json()), "qagId");
    if (secret.empty() || uuid.empty())
        FailUnexpected(address, response.Data);
    // Both values were checked before either is stored, because an install counts as registered
    // only with the two together. The event comes last, so its listeners already find the install
    // registered.
    stored.SetCredential(InstallSecretKey, secret);
    stored.Set(InstallUuidKey, uuid);
    CreateInstallEvent(true, "Register successful", response.ErrorCode);
}

Task OrvaneController::LoginInstall(const std::string& installUuid, const std::string& installSecret) {
    return Start(CoLoginInstall(installUuid, installSecret));
}

// The strings are taken by value: a coroutine that took references would still read them after the
// caller's strings are gone.
Routine OrvaneController::CoLoginInstall(std::string installUuid, std::string installSecret) {
    const auto self = shared_from_this();
    // An install token that has not expired is kept, and the uuid and secret passed in are then
    // not looked at.
    if (HasInstallAccessToken())
        co_return;
    // The install logs in like a user, with its uuid as the name and its secret as the password.
    const auto grant = OAuthRequest::LoginPassword(LoginUrl, installUuid, installSecret, FullScope);
    co_yield grant;
    const OAuthRequest::OAuthResponse response = grant->Response();
    if (response.Code == 200) {
        _installAccessToken = response.AccessToken;
        co_return;
    }
    _playerAccessToken = std::make_shared<AccessToken>();
    if (response.Code == 404 && response.ErrorCode == 408)
        Log::Warning("Install not found (" + response.Error + "). Will create a new one");
    else
        Log::Error("install login failed: " + response.Error);
    Fail(response.Error, response.Code, response.ErrorCode);
}

Task OrvaneController::LoginPlayer(const std::string& playerRefreshToken) {
    return Start(CoLoginPlayer(playerRefreshToken));
}

Routine OrvaneController::CoLoginPlayer(std::string playerRefreshToken) {
    const auto self = shared_from_this();
    const auto grant = OAuthRequest::LoginRefreshToken(LoginUrl, playerRefreshToken, FullScope);
    co_yield grant;
    const OAuthRequest::OAuthResponse response = grant->Response();
    if (response.Code == 200) {
        _playerAccessToken = response.AccessToken;
        // The refresh token from the answer replaces the stored one, so the next login has to read
        // it from the record again.
        stored.SetCredential(RefreshTokenKey, response.RefreshToken);
        co_return;
    }
    _playerAccessToken = std::make_shared<AccessToken>();
    // Code 0 stands for no connection: the refresh token is kept and the same login can be tried
    // later. With another code, such as 401, the stored token is emptied and listeners hear that
    // the login is lost.
    if (response.Code != 0) {
        stored.SetCredential(RefreshTokenKey, "");
        LoginLostEvent();
    } else {
        Log::Warning("Failed to login with refresh token. No internet? (" + response.Error + ")");
    }
    Fail(response.Error, response.Code, response.ErrorCode);
}

Task OrvaneController::LoginPlayer(const std::string& username, const std::string& password) {
    return Start(CoLoginPlayer(username, password));
}

Routine OrvaneController::CoLoginPlayer(std::string username, std::string password) {
    const auto self = shared_from_this();
    const auto grant = OAuthRequest::LoginPassword(LoginUrl, username, password, FullScope);
    co_yield grant;
    OAuthRequest::OAuthResponse response = grant->Response();
    // Without a refresh token the login could not be renewed later. The whole response is replaced
    // by one that holds just an error text, so its access token is not adopted either.
    if (response.Code == 200 && response.RefreshToken.empty())
        response = {.Error = LoginUrl + " returned no refresh token"};
    if (response.Code == 200) {
        _playerAccessToken = response.AccessToken;
        stored.SetCredential(RefreshTokenKey, response.RefreshToken);
        PlayerLoginEvent(true, "Login successful", response.ErrorCode);
        co_return;
    }
    _playerAccessToken = std::make_shared<AccessToken>();
    // An answer that refuses the login also empties the refresh token of whoever was logged in
    // before. With code 0 that token stays, and only the access token is given up.
    if (response.Code != 0) {
        stored.SetCredential(RefreshTokenKey, "");
        PlayerLoginEvent(false, response.Error, response.ErrorCode);
    } else {
        PlayerLoginEvent(false, "No internet?", 0);
    }
    Fail(response.Error, response.Code, response.ErrorCode);
}

Task OrvaneController::CreatePlayer(const AccessToken& installAccessToken, const std::string& username,
                                    const std::string& password) {
    // The token's text is copied out here, so the routine does not depend on the AccessToken
    // object, which may be replaced while the post is under way.
    return Start(CoCreatePlayer(installAccessToken.Token(), username, password));
}

Routine OrvaneController::CoCreatePlayer(std::string installToken, std::string username, std::string password) {
    const auto self = shared_from_this();
    // Two posts at once could create two accounts. The second call fails straight away, without
    // CreatePlayerEvent, and leaves the flag to the call that set it.
    if (_creatingPlayer) {
        Log::Warning("Cannot create new playername! Already busy creating one.");
        Fail("Already busy creating a new Playername!", 0, 0);
    }
    _creatingPlayer = true;
    // Kept apart from the address with the token added below, because this one may end up in the
    // log.
    const std::string address = ServerUrl + "/accounts";
    const auto call =
        Post(Address(address).AccessToken(installToken), AccountRules::jsonPlayer(username, password, "", false));
    co_yield call;
    // Cleared before the answer is looked at, so that each throw further down leaves the way free
    // for another try.
    _creatingPlayer = false;

    const ApiRequest::ApiResponse response = call->Response();
    if (response.Code != 200) {
        if (response.Code != 0)
            Log::Warning("Server error(" + std::to_string(response.Code) + "): " + response.Error);
        else
            Log::Info("No internet!");
        CreatePlayerEvent(false, response.Error, response.ErrorCode);
        Fail(response);
    }
    const auto account = Kestrel::Cloud::PlayerNameData::fromJson(response.Data.value_or(Json()));
    if (!account || account->AccountUuid.empty() || account->Playername.empty())
        FailUnexpected(address, response.Data);
    // Uuid and name together make IsLinkedToPlayerName true, which CoCreatePlayerName asks before
    // it logs the player in.
    stored.Set(PlayerUuidKey, account->AccountUuid);
    stored.Set(PlayerNameKey, account->Playername);
    CreatePlayerEvent(true, "Created new playername successfully", response.ErrorCode);
}

Task OrvaneController::LinkInstallToPlayerName(const AccessToken& playerAccessToken, const std::string& installUuid,
                                               const std::string& installSecret) {
    return Start(CoLinkInstallToPlayerName(playerAccessToken.Token(), installUuid, installSecret));
}

Routine OrvaneController::CoLinkInstallToPlayerName(std::string playerToken, std::string installUuid,
                                                    std::string installSecret) {
    const auto self = shared_from_this();
    // The uuid goes into the path and the secret into the body, so this address can be logged
    // without giving the secret away.
    const std::string address = Address(ServerUrl + "/installs/link").Segment(installUuid);
    const auto call = Post(Address(address).AccessToken(playerToken), Json::Object{{"install_secret", installSecret}});
    co_yield call;

    const ApiRequest::ApiResponse response = call->Response();
    if (response.Code != 200) {
        // After a failed link the install no longer counts as linked, even if it was before. The
        // name stays stored, but without a uuid the next LinkToPlayerName does not stop early on
        // it.
        stored.Set(PlayerUuidKey, "");
        Log::Warning("Server error(" + std::to_string(response.Code) + "): " + response.Error);
        LinkEvent(false, response.Error, response.ErrorCode);
        Fail(response);
    }
    const Json answer = response.Data.value_or(Json());
    const std::string account = JSONParse::StringField(answer, "accountUuid");
    if (account.empty()) {
        stored.Set(PlayerUuidKey, "");
        FailUnexpected(address, response.Data);
    }
    stored.Set(PlayerUuidKey, account);
    stored.Set(PlayerNameKey, JSONParse::StringField(answer, "playerName"));
    LinkEvent(true, "Register successful", response.ErrorCode);
}

Task OrvaneController::CreatePlayerName(const std::string& username, const std::string& password) {
    return Start(CoCreatePlayerName(username, password));
}

Routine OrvaneController::CoCreatePlayerName(std::string username, std::string password) {
    const auto self = shared_from_this();
    Task step;
    if (!IsInstallRegistered()) {
        // The variable step keeps hold of the sub-task, so that its exception can still be asked
        // for when the wait is over.
        co_yield Awaiting(step = RegisterInstall());
        step->CheckForException();
    }
    if (!HasInstallAccessToken()) {
        // Uuid and secret are read only now, since the registration above may just have stored
        // them.
        co_yield Awaiting(step = LoginInstall(InstallUuid(), InstallSecret()));
        step->CheckForException();
    }
    // The install token is there by now: either it had not expired, or LoginInstall fetched one or
    // threw.
    co_yield Awaiting(step = CreatePlayer(*_installAccessToken, username, password));
    step->CheckForException();
    if (!IsLinkedToPlayerName())
        co_return;
    // Creating the account brings no player token. This login stores the refresh token that makes
    // IsPlayerLoggedIn true.
    co_yield Awaiting(step = LoginPlayer(username, password));
    step->CheckForException();
}

Task OrvaneController::LinkToPlayerName(const std::string& username, const std::string& password) {
    return Start(CoLinkToPlayerName(username, password));
}

Routine OrvaneController::CoLinkToPlayerName(std::string username, std::string password) {
    const auto self = shared_from_this();
    Task step;
    if (!IsInstallRegistered()) {
        co_yield Awaiting(step = RegisterInstall());
        step->CheckForException();
    }
    // The login comes before the look at the link, so a wrong password fails even for the name
    // this install is already linked to. It also sets the player token that the linking step
    // needs.
    co_yield Awaiting(step = LoginPlayer(username, password));
    step->CheckForException();
    // The name alone is not enough: an install whose link was lost must be linked again.
    if (IsLinkedToPlayerName() && PlayerName() == username)
        co_return;
    if (PlayerName() != username)
        Log::Warning("Game already linked to other player! Relinking to new player name.");
    co_yield Awaiting(step = LinkInstallToPlayerName(*_playerAccessToken, InstallUuid(), InstallSecret()));
    step->CheckForException();
}

} // namespace KestrelEngine::Orvane
