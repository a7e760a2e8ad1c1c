#pragma once

#include "online/account/IPlayernameController.h"
#include "online/request/AccessToken.h"
#include "online/request/ClientRecord.h"

#include <map>

namespace Kestrel::Cloud {

class ApiRequest;
struct OAuthResponse;

/// The client of the account server (the setting "accountUrl"). The identity survives a new game; tokens live in memory
/// only. Always held by a `shared_ptr`.
class PlayernameController : public IPlayernameController, public std::enable_shared_from_this<PlayernameController> {
public:
    using Step = CloudRequest<ApiError>::Ptr;

    static constexpr char StorageKey[] = "playernameController";
    static constexpr char RefreshTokenKey[] = "refreshToken";
    static constexpr char InstallUuidKey[] = "installUuid";
    static constexpr char PlayerUuidKey[] = "playerUuid";
    static constexpr char InstallSecretKey[] = "installSecret";
    static constexpr char PlayerNameKey[] = "playerName";
    static constexpr char AccountsResource[] = "accounts";

    /// What the game's client reads from the `Forever` tree, checked as its file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);

    /// Clients with different storage keys are different installs.
    PlayernameController(std::string gameId, int buildVersion, std::string deviceVendorId,
                         std::string storageKey = StorageKey);

    std::string PlayerName() const override { return stored.Text(PlayerNameKey); }
    std::string PlayerUuid() const override { return stored.Text(PlayerUuidKey); }
    std::string InstallUuid() const override { return stored.Text(InstallUuidKey); }
    std::string InstallSecret() const override { return stored.Credential(InstallSecretKey); }
    std::string RefreshToken() const { return stored.Credential(RefreshTokenKey); }
    const std::string& DeviceVendorId() const { return _deviceVendorId; }

    bool IsLinkedToPlayerName() const override { return !PlayerUuid().empty() && !PlayerName().empty(); }
    bool IsPlayerLoggedIn() const override { return !RefreshToken().empty(); }
    bool IsInstallRegistered() const override { return !InstallSecret().empty() && !InstallUuid().empty(); }
    bool HasInstallAccessToken() const { return _installAccessToken && !_installAccessToken->HasExpired(); }
    bool HasPlayerAccessToken() const;

    Request CreatePlayerName(const std::string& username, const std::string& password) override;
    Request LinkToPlayerName(const std::string& username, const std::string& password) override;
    /// Callers share a registration that is under way.
    Request RegisterInstall() override;
    TokenRequest RequestPlayerAccessToken(const std::string& resourceName) override;
    TokenRequest RequestInstallAccessToken(const std::string& resourceName) override;
    void ClearInstall() override;
    void LogOutPlayer() override;

    bool IsValidPlayername(const std::string& name) const override;
    bool IsValidPassword(const std::string& password) const override;

    // The steps of the operations above.

    Step LoginInstall(const std::string& installUuid, const std::string& installSecret);
    Step LoginPlayer(const std::string& username, const std::string& password);
    Step LoginPlayer(const std::string& playerRefreshToken);
    /// Callers share a creation that is under way, whatever name they ask for.
    Step CreatePlayer(const IAccessToken& installAccessToken, const std::string& username, const std::string& password);
    Step LinkInstallToPlayerName(const IAccessToken& playerAccessToken, const std::string& installUuid,
                                 const std::string& installSecret);

protected:
    virtual void FireLogoutEvent() { LogoutEvent(); }

private:
    Routine CoCreateAndLogin(std::string username, std::string password);
    Routine CoLoginAndLink(std::string username, std::string password);
    Routine CoRegisterInstall();
    Routine CoLoginInstall(std::string installUuid, std::string installSecret);
    Routine CoCreatePlayerName(std::string installToken, std::string username, std::string password);
    Routine CoLoginPlayer(std::string username, std::string password);
    Routine CoLoginPlayer(std::string playerRefreshToken);
    Routine CoLinkInstallToPlayerName(std::string playerToken, std::string installUuid, std::string installSecret);
    Routine CoRequestPlayerAccessToken(std::string resourceName);
    Routine CoRequestInstallAccessToken(std::string resourceName);

    std::shared_ptr<ApiRequest> Post(const std::string& call, const Json& body) const;
    std::string LoginUrl(const std::string& resource) const;
    /// False, storing nothing, when either is missing.
    bool AdoptAccount(const std::string& uuid, const std::string& name);
    void AdoptPlayerGrant(const std::string& resource, const OAuthResponse& grant);
    void UpdateAccessTokenCache(const std::string& resource, const std::shared_ptr<AccessToken>& newToken);
    PlayernameErrors HandleFailedGrant(const ApiError& error);
    static Yield CheckErrors(const ApiError& error);

    std::string _orvaneGameId;
    int _buildVersion;
    std::string _serverUrl;
    std::string _deviceVendorId;
    ClientRecord stored;
    std::shared_ptr<AccessToken> _installAccessToken;
    std::map<std::string, std::shared_ptr<AccessToken>> _playerAccessTokens;
    Step _creatingPlayerLock;
    Request _registeringLock;
    int logouts = 0; // tells a grant that the login it was sent for has ended
};

} // namespace Kestrel::Cloud
