#pragma once

#include "engine/base/Event.h"
#include "online/request/CloudRequest.h"

namespace Kestrel::Cloud {

class IAccessToken;

/// From 401 on, these are the server's own codes.
enum class PlayernameErrors {
    NoInternet = 0,
    GeneralError = 1,
    LostValidRefreshToken = 2,
    DuplicatePlayername = 401,
    ProfanePlayername = 402,
    PlayernameNotFound = 410,
    IncorrectPassword = 411,
};

/// This install and its player at the account server.
class IPlayernameController {
public:
    using Request = std::shared_ptr<CloudRequest<PlayernameErrors>>;
    using TokenRequest = std::shared_ptr<CloudRequest<std::shared_ptr<IAccessToken>, PlayernameErrors>>;

    virtual ~IPlayernameController() = default;

    // Each is empty while it is not known.
    virtual std::string PlayerName() const = 0;
    virtual std::string PlayerUuid() const = 0;
    virtual std::string InstallUuid() const = 0;
    virtual std::string InstallSecret() const = 0;

    /// A logout keeps the link.
    virtual bool IsLinkedToPlayerName() const = 0;
    virtual bool IsPlayerLoggedIn() const = 0;
    virtual bool IsInstallRegistered() const = 0;

    /// These two register the install first if need be, and leave the player logged in.
    virtual Request CreatePlayerName(const std::string& username, const std::string& password) = 0;
    virtual Request LinkToPlayerName(const std::string& username, const std::string& password) = 0;
    virtual Request RegisterInstall() = 0;
    virtual TokenRequest RequestPlayerAccessToken(const std::string& resourceName) = 0;
    virtual TokenRequest RequestInstallAccessToken(const std::string& resourceName) = 0;
    virtual void ClearInstall() = 0;
    virtual void LogOutPlayer() = 0;

    /// 3 to 25 characters, without brackets.
    virtual bool IsValidPlayername(const std::string& name) const = 0;
    /// At least 5 characters.
    virtual bool IsValidPassword(const std::string& password) const = 0;

    Event<> LogoutEvent;
};

} // namespace Kestrel::Cloud
