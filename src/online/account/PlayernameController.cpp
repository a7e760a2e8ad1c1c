/*
 * Registers the install, creates or links its player and hands out access tokens, each as a
 * coroutine behind a CloudRequest that ends with a result or an error. The inner steps end with an
 * ApiError, which the public operations turn into one of the PlayernameErrors. Identity and
 * refresh token are stored, while access tokens sit in fields, those of the player by resource.
 * Callers share the cached token objects, so a logout invalidates them in place. It also raises a
 * counter, by which a token request that was waiting meanwhile knows to drop its grant.
 */
#include "online/account/PlayernameController.h"

#include "core/storage/StoredValue.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "online/account/AccountRules.h"
#include "online/account/PlayerNameData.h"
#include "online/request/Address.h"
#include "online/request/ApiRequest.h"
#include "online/request/OAuthRequest.h"

// Each routine first takes a share in the controller, because it may outlive the scene that made both.

namespace Kestrel::Cloud {
namespace {

constexpr char FullScope[] = "read-write";

using Operation = CloudRequest<PlayernameErrors>;
using TokenOperation = IPlayernameController::TokenRequest::element_type;

/// What is wrong with an answer that does not hold what was asked for. The address must carry no token.
std::string Complaint(const std::string& address, const Json& answer) {
    if (answer.IsObject())
        return address + " returned an incomplete answer";
    return address + " returned " + JSONParse::KindName(answer) + " but was expecting Object";
}

// True when the server itself turned the request down. Only that may cost the player the login: a
// missing connection or a server error says nothing about the refresh token.
bool IsRefusal(const ApiError& error) {
    return !error.NoInternet && !error.ServerError;
}

PlayernameErrors Translate(const ApiError& error) {
    using enum PlayernameErrors;
    if (error.NoInternet)
        return NoInternet;
    if (error.ServerError) {
        Log::Error("Server error:" + error.Error);
        return GeneralError;
    }
    // The enum values are the server's own codes, so a refusal is matched by number: 401 gives
    // DuplicatePlayername, while 403 matches none of the four and ends as GeneralError with a log
    // line.
    for (const PlayernameErrors known : {DuplicatePlayername, ProfanePlayername, PlayernameNotFound, IncorrectPassword})
        if (error.ErrorCode == int(known))
            return known;
    Log::Error("Server returned unexpected error code (" + std::to_string(error.ErrorCode) + "):" + error.Error);
    return GeneralError;
}

// The parameter turns a pointer to the concrete token into one to IAccessToken, the result type
// that a TokenRequest is declared with.
Yield SucceedWith(std::shared_ptr<IAccessToken> token) {
    return Succeed(std::move(token));
}

} // namespace

void PlayernameController::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    // Names the keys this class stores, so a key added to the record belongs in this list too.
    ClientRecord::CheckStored(check, root, StorageKey,
                              {RefreshTokenKey, InstallUuidKey, PlayerUuidKey, InstallSecretKey, PlayerNameKey});
}

PlayernameController::PlayernameController(std::string gameId, int buildVersion, std::string deviceVendorId,
                                           std::string storageKey)
    : _orvaneGameId(std::move(gameId)), _buildVersion(buildVersion), _serverUrl(Settings::GetString("accountUrl")),
      _deviceVendorId(std::move(deviceVendorId)), stored(StorageLifecycle::Forever, std::move(storageKey)) {}

bool PlayernameController::HasPlayerAccessToken() const {
    // Looks only at the token for the accounts resource; one cached for another resource does not
    // count.
    const auto cached = _playerAccessTokens.find(AccountsResource);
    return cached != _playerAccessTokens.end() && !cached->second->HasExpired();
}

bool PlayernameController::IsValidPlayername(const std::string& name) const {
    return AccountRules::IsValidPlayername(name);
}

bool PlayernameController::IsValidPassword(const std::string& password) const {
    return AccountRules::IsValidPassword(password);
}

void PlayernameController::LogOutPlayer() {
    // Tells a token request that is waiting for its grant that a logout came in between, even if
    // another login has stored a new refresh token by then.
    ++logouts;
    // The tokens are invalidated and not just dropped, because callers may hold the same objects.
    for (const auto& [resource, token] : _playerAccessTokens)
        token->Invalidate();
    stored.SetCredential(RefreshTokenKey, "");
    // Comes last, so listeners find the refresh token already gone.
    FireLogoutEvent();
}

void PlayernameController::ClearInstall() {
    // As the logout comes first, its listeners still find the uuid and secret of the install. The
    // player name stays stored.
    LogOutPlayer();
    _installAccessToken = nullptr;
    for (const char* key : {InstallUuidKey, InstallSecretKey, PlayerUuidKey})
        stored.Set(key, "");
}

auto PlayernameController::CreatePlayerName(const std::string& username, const std::string& password) -> Request {
    return Operation::Start(CoCreateAndLogin(username, password));
}

Routine PlayernameController::CoCreateAndLogin(std::string username, std::string password) {
    const auto self = shared_from_this();
    if (!IsInstallRegistered()) {
        const Request registration = RegisterInstall();
        co_yield registration;
        // Registration already ends with one of the PlayernameErrors, so its error is passed on
        // unchanged. The later steps end with an ApiError and go through CheckErrors.
        if (registration->Error())
            co_yield Fail(*registration->Error());
    }
    // The uuid and secret must not be read earlier, since the registration may just have stored
    // them.
    Step step = LoginInstall(InstallUuid(), InstallSecret());
    co_yield step;
    if (step->Error())
        co_yield CheckErrors(*step->Error());

    // Without an error from LoginInstall the install token is set, be it kept or new, so the
    // pointer can be followed.
    step = CreatePlayer(*_installAccessToken, username, password);
    co_yield step;
    if (step->Error())
        co_yield CheckErrors(*step->Error());

    // The new account is not logged in yet. This step fetches its refresh token, with the same
    // name and password.
    step = LoginPlayer(username, password);
    co_yield step;
    if (step->Error())
        co_yield CheckErrors(*step->Error());
}

auto PlayernameController::LinkToPlayerName(const std::string& username, const std::string& password) -> Request {
    return Operation::Start(CoLoginAndLink(username, password));
}

Routine PlayernameController::CoLoginAndLink(std::string username, std::string password) {
    const auto self = shared_from_this();
    if (!IsInstallRegistered()) {
        const Request registration = RegisterInstall();
        co_yield registration;
        if (registration->Error())
            co_yield Fail(*registration->Error());
    }
    // Comes before the look at the link, so the password is checked even when the install is
    // already linked to this name.
    Step step = LoginPlayer(username, password);
    co_yield step;
    if (step->Error())
        co_yield CheckErrors(*step->Error());

    if (IsLinkedToPlayerName()) {
        // The comparison is exact: for an install linked to "Fox", the name "fox" is another one
        // and leads to a new link.
        if (username == PlayerName())
            co_return;
        Log::Warning("Game already linked to other player! Relinking to new player name.");
    }
    // The login above has just cached a token under this resource; without that entry at() would
    // throw.
    step = LinkInstallToPlayerName(*_playerAccessTokens.at(AccountsResource), InstallUuid(), InstallSecret());
    co_yield step;
    if (step->Error())
        co_yield CheckErrors(*step->Error());
}

auto PlayernameController::RegisterInstall() -> Request {
    // Callers that arrive during a registration share its request, so the server is not asked for
    // two installs. After it is done, a new call starts a new routine, which tries again if the
    // last one failed and ends at once if it worked.
    if (!_registeringLock || _registeringLock->IsDone())
        _registeringLock = Operation::Start(CoRegisterInstall());
    return _registeringLock;
}

Routine PlayernameController::CoRegisterInstall() {
    const auto self = shared_from_this();
    if (IsInstallRegistered()) {
        Log::Warning("This install is allready registered. Doing nothing!");
        co_return;
    }
    const std::string address = _serverUrl + "/installs";
    const auto call = Post(address, AccountRules::jsonInstall(_orvaneGameId, _deviceVendorId));
    co_yield call;

    if (const ApiError* error = call->Error(); error && error->NoInternet) {
        Log::Warning("PlayernameController.CoRegisterInstall failed with no internet: '" + error->Error + "'");
        co_yield Fail(PlayernameErrors::NoInternet);
    } else if (error) {
        // The server's own error code is not looked at here: each failure other than a missing
        // connection is reported as GeneralError.
        Log::Error("PlayernameController.CoRegisterInstall failed with: " + error->Error);
        co_yield Fail(PlayernameErrors::GeneralError);
    }
    // From here on a result is taken for granted. That holds because yielding Fail ends the
    // routine in both branches above.
    const Json& answer = call->Result()->Json;
    const std::string secret = JSONParse::StringField(answer, "secret");
    const std::string uuid = JSONParse::StringField(answer, "qagId");
    if (secret.empty() || uuid.empty()) {
        Log::Error(Complaint(address, answer));
        co_yield Fail(PlayernameErrors::GeneralError);
    }
    // Stored only after both were found, so an answer with just one of them leaves the record as
    // it was.
    stored.SetCredential(InstallSecretKey, secret);
    stored.Set(InstallUuidKey, uuid);
}

auto PlayernameController::LoginInstall(const std::string& installUuid, const std::string& installSecret) -> Step {
    return CloudRequest<ApiError>::Start(CoLoginInstall(installUuid, installSecret));
}

Routine PlayernameController::CoLoginInstall(std::string installUuid, std::string installSecret) {
    const auto self = shared_from_this();
    if (HasInstallAccessToken())
        co_return;
    const auto grant = OAuthRequest::LoginPassword(LoginUrl(AccountsResource), installUuid, installSecret, FullScope);
    co_yield grant;
    // On failure a blank token takes the place of the old one, so that the old one is not used any
    // further.
    _installAccessToken = grant->Result() ? grant->Result()->AccessToken : std::make_shared<AccessToken>();
    if (grant->Error())
        co_yield Fail(*grant->Error());
}

auto PlayernameController::CreatePlayer(const IAccessToken& installAccessToken, const std::string& username,
                                        const std::string& password) -> Step {
    // While a creation is running, a further call gets that same request, and its own name and
    // password are not used.
    if (!_creatingPlayerLock || _creatingPlayerLock->IsDone())
        _creatingPlayerLock =
            CloudRequest<ApiError>::Start(CoCreatePlayerName(installAccessToken.Token(), username, password));
    return _creatingPlayerLock;
}

Routine PlayernameController::CoCreatePlayerName(std::string installToken, std::string username, std::string password) {
    const auto self = shared_from_this();
    // Stays without the token, which is added to a separate Address, because this text goes into
    // the complaint below.
    const std::string address = _serverUrl + "/accounts";
    const auto call =
        Post(Address(address).AccessToken(installToken), AccountRules::jsonPlayer(username, password, "", false));
    co_yield call;
    if (call->Error())
        co_yield Fail(*call->Error());

    const auto account = PlayerNameData::fromJson(call->Result()->Json);
    // AdoptAccount does work inside this condition: it stores the account and tells whether the
    // answer was complete. It has to stay behind the null check.
    if (!account || !AdoptAccount(account->AccountUuid, account->Playername))
        co_yield Fail(ApiError::Unusable(Complaint(address, call->Result()->Json)));
}

auto PlayernameController::LoginPlayer(const std::string& username, const std::string& password) -> Step {
    return CloudRequest<ApiError>::Start(CoLoginPlayer(username, password));
}

Routine PlayernameController::CoLoginPlayer(std::string username, std::string password) {
    const auto self = shared_from_this();
    // The former player's tokens end before the new login is tried, so if that fails, nobody is
    // logged in.
    if (IsPlayerLoggedIn())
        LogOutPlayer();
    const auto grant = OAuthRequest::LoginPassword(LoginUrl(AccountsResource), username, password, FullScope);
    co_yield grant;
    if (grant->Error())
        co_yield Fail(*grant->Error());
    // AdoptPlayerGrant would store the empty text, and the player would be logged out right after
    // a login that reported success.
    if (grant->Result()->RefreshToken.empty())
        co_yield Fail(ApiError::Unusable(LoginUrl(AccountsResource) + " returned no refresh token"));
    AdoptPlayerGrant(AccountsResource, *grant->Result());
}

auto PlayernameController::LoginPlayer(const std::string& playerRefreshToken) -> Step {
    return CloudRequest<ApiError>::Start(CoLoginPlayer(playerRefreshToken));
}

Routine PlayernameController::CoLoginPlayer(std::string playerRefreshToken) {
    const auto self = shared_from_this();
    const auto grant = OAuthRequest::LoginRefreshToken(LoginUrl(AccountsResource), playerRefreshToken, FullScope);
    co_yield grant;
    if (const ApiError* error = grant->Error()) {
        // Only a refusal ends the login. When offline, the refresh token stays for another try,
        // and the caller gets the ApiError either way.
        if (IsRefusal(*error))
            LogOutPlayer();
        co_yield Fail(*error);
    }
    AdoptPlayerGrant(AccountsResource, *grant->Result());
}

auto PlayernameController::LinkInstallToPlayerName(const IAccessToken& playerAccessToken,
                                                   const std::string& installUuid, const std::string& installSecret)
    -> Step {
    return CloudRequest<ApiError>::Start(
        CoLinkInstallToPlayerName(playerAccessToken.Token(), installUuid, installSecret));
}

Routine PlayernameController::CoLinkInstallToPlayerName(std::string playerToken, std::string installUuid,
                                                        std::string installSecret) {
    const auto self = shared_from_this();
    const Address address = Address(_serverUrl + "/installs/link").Segment(installUuid);
    const Json body = Json::Object{{"install_secret", installSecret}};
    // The token is added to a copy, so the address named in the complaint below does not carry it.
    const auto call = Post(Address(address).AccessToken(playerToken), body);
    co_yield call;

    // The former link stands until the answer is in and is then dropped in any case. On success
    // AdoptAccount writes the new uuid; after a failure the install must not pass as linked to the
    // former player.
    stored.Set(PlayerUuidKey, "");
    if (call->Error())
        co_yield Fail(*call->Error());
    const Json& answer = call->Result()->Json;
    if (!AdoptAccount(JSONParse::StringField(answer, "accountUuid"), JSONParse::StringField(answer, "playerName")))
        co_yield Fail(ApiError::Unusable(Complaint(address, answer)));
}

auto PlayernameController::RequestPlayerAccessToken(const std::string& resourceName) -> TokenRequest {
    return TokenOperation::Start(CoRequestPlayerAccessToken(resourceName));
}

Routine PlayernameController::CoRequestPlayerAccessToken(std::string resourceName) {
    const auto self = shared_from_this();
    // Both are needed: the refresh token for the grant, and the install's uuid for its scope,
    // which for a uuid "abc" reads "read-write:abc".
    if (!IsPlayerLoggedIn() || !IsInstallRegistered())
        co_yield Fail(PlayernameErrors::LostValidRefreshToken);
    const int logoutsBefore = logouts;
    const auto grant = OAuthRequest::LoginRefreshToken(LoginUrl(resourceName), RefreshToken(),
                                                       std::string(FullScope) + ":" + InstallUuid());
    co_yield grant;
    // A logout during the wait wins: adopting the grant would store a new refresh token and log
    // the player in again. If the counter was 2 before and is 3 now, the grant is dropped. This
    // stands before the error check, so that a late refusal does not log out a player who has
    // logged in since.
    if (logouts != logoutsBefore)
        co_yield Fail(PlayernameErrors::LostValidRefreshToken);
    if (grant->Error())
        co_yield Fail(HandleFailedGrant(*grant->Error()));
    AdoptPlayerGrant(resourceName, *grant->Result());
    // Hands out the cached record and not the grant's own, since an unchanged token keeps its
    // earlier object.
    co_yield SucceedWith(_playerAccessTokens[resourceName]);
}

auto PlayernameController::RequestInstallAccessToken(const std::string& resourceName) -> TokenRequest {
    return TokenOperation::Start(CoRequestInstallAccessToken(resourceName));
}

Routine PlayernameController::CoRequestInstallAccessToken(std::string resourceName) {
    const auto self = shared_from_this();
    if (!IsInstallRegistered())
        co_yield Fail(PlayernameErrors::LostValidRefreshToken);
    // Asks the server at each call and leaves _installAccessToken alone, which serves the accounts
    // resource.
    const auto grant = OAuthRequest::LoginPassword(LoginUrl(resourceName), InstallUuid(), InstallSecret(), FullScope);
    co_yield grant;
    if (const ApiError* error = grant->Error()) {
        if (IsRefusal(*error))
            Log::Warning("Playernames lost Refresh token! Message:" + error->Error);
        // A refusal of the install's login logs the player out too, as HandleFailedGrant does so
        // for both kinds of grant.
        co_yield Fail(HandleFailedGrant(*error));
    }
    co_yield SucceedWith(grant->Result()->AccessToken);
}

std::shared_ptr<ApiRequest> PlayernameController::Post(const std::string& call, const Json& body) const {
    return ApiRequest::Post(call, body, std::to_string(_buildVersion), _orvaneGameId);
}

std::string PlayernameController::LoginUrl(const std::string& resource) const {
    return Address(_serverUrl + "/login").Segment(resource);
}

bool PlayernameController::AdoptAccount(const std::string& uuid, const std::string& name) {
    // Stores both or neither, since the link consists of the two. On false the caller has to treat
    // the answer as unusable.
    if (uuid.empty() || name.empty())
        return false;
    stored.Set(PlayerUuidKey, uuid);
    stored.Set(PlayerNameKey, name);
    return true;
}

void PlayernameController::AdoptPlayerGrant(const std::string& resource, const OAuthResponse& grant) {
    UpdateAccessTokenCache(resource, grant.AccessToken);
    // The server issues a new refresh token with every grant; an answer without one leaves the player logged out.
    stored.SetCredential(RefreshTokenKey, grant.RefreshToken);
}

void PlayernameController::UpdateAccessTokenCache(const std::string& resource,
                                                  const std::shared_ptr<AccessToken>& newToken) {
    // For a resource not seen before this adds a null entry, which the two checks below allow for.
    std::shared_ptr<AccessToken>& cached = _playerAccessTokens[resource];
    if (cached && cached->Token() == newToken->Token()) {
        // The same record, so that a logout still reaches those who got it earlier.
        *cached = *newToken;
        return;
    }
    // A different token takes over, so those who still hold the former one must see that it has
    // ended.
    if (cached)
        cached->Invalidate();
    cached = newToken;
}

PlayernameErrors PlayernameController::HandleFailedGrant(const ApiError& error) {
    if (!IsRefusal(error))
        return Translate(error);
    // A refused grant means the login is over, whatever the code: 411 becomes
    // LostValidRefreshToken here, where CheckErrors would give IncorrectPassword.
    LogOutPlayer();
    return PlayernameErrors::LostValidRefreshToken;
}

Yield PlayernameController::CheckErrors(const ApiError& error) {
    // Only builds the value that ends a routine; the caller has to yield it, or the routine would
    // run on past the error.
    return Fail(Translate(error));
}

} // namespace Kestrel::Cloud
