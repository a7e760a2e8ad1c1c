/*
 * Keeps the identity of one install and the login of its player, and offers the account operations
 * as tasks. Three states build on each other: registered (install uuid and secret), linked (player
 * uuid and name) and logged in (refresh token). The queries work these out from the stored record
 * at every call, so there is no flag to keep in step with it. CreatePlayerName and
 * LinkToPlayerName take the install through all the states it still lacks. The single steps are
 * public as well, but expect their caller to have done the earlier ones.
 */
#pragma once

#include "core/scheduling/VantorRoutineTask.h"
#include "engine/base/Event.h"
#include "online/request/ClientRecord.h"
#include "online/request/OrvaneRequests.h"

namespace KestrelEngine::Orvane {

using Task = std::shared_ptr<IRoutineTask<>>;

// Holds the identity, the whole operations and the checks. The single login and linking steps and
// the events are found only on the class below.
class IOrvaneController {
public:
    virtual ~IOrvaneController() = default;

    virtual std::string PlayerName() const = 0;
    virtual std::string PlayerUuid() const = 0;
    virtual std::string InstallUuid() const = 0;
    virtual std::string InstallSecret() const = 0;
    virtual bool IsLinkedToPlayerName() const = 0;
    virtual bool IsPlayerLoggedIn() const = 0;
    virtual bool IsInstallRegistered() const = 0;
    virtual Task CreatePlayerName(const std::string& username, const std::string& password) = 0;
    // Once the login has worked, this ends without a linking call if the install is already linked
    // to that very name.
    virtual Task LinkToPlayerName(const std::string& username, const std::string& password) = 0;
    virtual Task RegisterInstall() = 0;
    // Logs the player out as well, then forgets the install and the link.
    virtual void ClearInstall() = 0;
    virtual void LogOutPlayer() = 0;
    virtual bool IsValidPlayername(const std::string& name) const = 0;
    virtual bool IsValidPassword(const std::string& password) const = 0;
};

/// The older client of the account server (the setting "accountUrl"). Every operation is a task that ends with the
/// `OrvaneException` its first failing step threw. The identity survives a new game; tokens live in memory only.
/// Always held by a `shared_ptr`, and the runner must outlive its tasks.
class OrvaneController : public IOrvaneController, public std::enable_shared_from_this<OrvaneController> {
public:
    // The record and its values are stored under these names. Renaming one would lose what was
    // saved before: with another InstallSecretKey, for example, the install would count as
    // unregistered.
    static constexpr char StorageKey[] = "orvaneController";
    static constexpr char RefreshTokenKey[] = "refreshToken2";
    static constexpr char AccessTokenKey[] = "accessToken";
    static constexpr char InstallUuidKey[] = "installUuid";
    static constexpr char PlayerUuidKey[] = "playerUuid";
    static constexpr char InstallSecretKey[] = "installSecret";
    static constexpr char PlayerNameKey[] = "playerName";

    OrvaneController(Component& runner, std::string orvaneGameId, int buildVersion);

    std::string PlayerName() const override { return stored.Text(PlayerNameKey); }
    std::string PlayerUuid() const override { return stored.Text(PlayerUuidKey); }
    std::string InstallUuid() const override { return stored.Text(InstallUuidKey); }
    std::string InstallSecret() const override { return stored.Credential(InstallSecretKey); }
    std::string RefreshToken() const { return stored.Credential(RefreshTokenKey); }
    /// The device's unique id, from the native bindings.
    std::string DeviceVendorId() const;

    // A failed link empties just the uuid, so a name that is left over must not pass for a link.
    bool IsLinkedToPlayerName() const override { return !PlayerUuid().empty() && !PlayerName().empty(); }
    // Tells only that a refresh token is stored, not that the server still accepts it or that an
    // access token is at hand.
    bool IsPlayerLoggedIn() const override { return !RefreshToken().empty(); }
    bool IsInstallRegistered() const override { return !InstallSecret().empty() && !InstallUuid().empty(); }
    // False both for a null token, as after ClearInstall, and for an expired one.
    bool HasInstallAccessToken() const { return _installAccessToken && !_installAccessToken->hasExpired(); }
    bool HasPlayerAccessToken() const { return _playerAccessToken && !_playerAccessToken->hasExpired(); }

    bool IsValidPlayername(const std::string& name) const override;
    bool IsValidPassword(const std::string& password) const override;
    void LogOutPlayer() override;
    void ClearInstall() override;

    Task RegisterInstall() override;
    Task CreatePlayerName(const std::string& username, const std::string& password) override;
    Task LinkToPlayerName(const std::string& username, const std::string& password) override;
    Task LoginInstall(const std::string& installUuid, const std::string& installSecret);
    // Reports a refused token through LoginLostEvent; PlayerLoginEvent belongs to the login with a
    // password.
    Task LoginPlayer(const std::string& playerRefreshToken);
    Task LoginPlayer(const std::string& username, const std::string& password);
    Task CreatePlayer(const AccessToken& installAccessToken, const std::string& username, const std::string& password);
    Task LinkInstallToPlayerName(const AccessToken& playerAccessToken, const std::string& installUuid,
                                 const std::string& installSecret);

    /// (success, message, error code)
    Event<bool, const std::string&, int> CreateInstallEvent;
    Event<bool, const std::string&, int> CreatePlayerEvent;
    Event<bool, const std::string&, int> LinkEvent;
    Event<bool, const std::string&, int> PlayerLoginEvent;
    // Stays silent when the login with a refresh token failed with code 0, as the stored token is
    // then kept.
    Event<> LoginLostEvent;

private:
    Task Start(Routine routine);
    std::shared_ptr<ApiRequest> Post(const std::string& call, const Json& body) const;

    Routine CoRegisterInstall();
    Routine CoCreatePlayerName(std::string username, std::string password);
    Routine CoLinkToPlayerName(std::string username, std::string password);
    Routine CoLoginInstall(std::string installUuid, std::string installSecret);
    Routine CoLoginPlayer(std::string playerRefreshToken);
    Routine CoLoginPlayer(std::string username, std::string password);
    Routine CoCreatePlayer(std::string installToken, std::string username, std::string password);
    Routine CoLinkInstallToPlayerName(std::string playerToken, std::string installUuid, std::string installSecret);

    // Has to stay declared before LoginUrl: members are initialised in this order, and LoginUrl is
    // built from this one.
    std::string ServerUrl;
    std::string LoginUrl;
    Component& _runner;
    std::string _orvaneGameId;
    int _buildVersion;
    // Null until an install login succeeds, and again after ClearInstall.
    std::shared_ptr<AccessToken> _installAccessToken;
    // A logout or failed login leaves a default token here, not null, so HasPlayerAccessToken
    // counts on a default token being expired.
    std::shared_ptr<AccessToken> _playerAccessToken;
    bool _creatingPlayer = false;
    Kestrel::Cloud::ClientRecord stored{StorageLifecycle::Forever, StorageKey};
};

} // namespace KestrelEngine::Orvane
