#pragma once

#include "online/request/AccessToken.h"
#include "online/request/Grant.h"
#include "online/request/HttpCall.h"

namespace Kestrel::Cloud {

struct OAuthResponse {
    std::shared_ptr<Cloud::AccessToken> AccessToken;
    /// Empty when the answer has none.
    std::string RefreshToken;
    std::string Scope;

    /// None unless the answer's "token_type" is "bearer".
    static std::optional<OAuthResponse> FromBearerAnswer(const Json& answer);
};

/// A token grant. Unlike an `ApiRequest` it reads a refusal from a failed answer, and never from a good one.
class OAuthRequest : public HttpCall<OAuthResponse> {
public:
    OAuthRequest(std::shared_ptr<Grant> grant, const std::string& secret)
        : HttpCall({secret}), grant(std::move(grant)) {}

    static std::shared_ptr<OAuthRequest> LoginPassword(const std::string& endPoint, const std::string& username,
                                                       const std::string& password, const std::string& scope);
    static std::shared_ptr<OAuthRequest> LoginRefreshToken(const std::string& endPoint, const std::string& refreshToken,
                                                           const std::string& scope);
    static bool IsLocked(const std::string& endPoint) { return Grant::IsLocked(endPoint); }

private:
    const WebRequest* Finished() const override { return grant->Answer(); }
    Outcome Classify(const WebRequest& answered, bool usable) const override;

    std::shared_ptr<Grant> grant;
};

} // namespace Kestrel::Cloud
