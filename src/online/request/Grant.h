#pragma once

#include "core/Namespaces.h"
#include "engine/net/WebRequest.h"

namespace Kestrel::Cloud {

/// The transfer of an OAuth2 grant. An end point is sent one at a time: a grant identical to a pending one shares its
/// answer, and any other waits its turn.
class Grant {
public:
    static std::shared_ptr<Grant> WithPassword(const std::string& endPoint, const std::string& username,
                                               const std::string& password, const std::string& scope);
    static std::shared_ptr<Grant> WithRefreshToken(const std::string& endPoint, const std::string& refreshToken,
                                                   const std::string& scope);
    /// The forms these send, field by field in the order the server expects.
    static WebRequest::Form PasswordForm(const std::string& username, const std::string& password,
                                         const std::string& scope);
    static WebRequest::Form RefreshTokenForm(const std::string& refreshToken, const std::string& scope);
    /// A grant to the end point is pending.
    static bool IsLocked(const std::string& endPoint);

    Grant(std::string endPoint, WebRequest::Form form) : endPoint(std::move(endPoint)), form(std::move(form)) {}

    /// The request, once it is done. Asking also sends the grants whose turn has come.
    const WebRequest* Answer();

private:
    static std::shared_ptr<Grant> Send(const std::string& endPoint, WebRequest::Form form);
    static std::vector<std::shared_ptr<Grant>>& Pending(const std::string& endPoint);

    std::string endPoint;
    WebRequest::Form form;
    std::shared_ptr<WebRequest> request;
};

} // namespace Kestrel::Cloud
