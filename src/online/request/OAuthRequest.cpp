#include "online/request/OAuthRequest.h"

#include "online/request/JSONParse.h"

namespace Kestrel::Cloud {

std::optional<OAuthResponse> OAuthResponse::FromBearerAnswer(const Json& answer) {
    using namespace JSONParse;
    if (StringField(answer, "token_type") != "bearer")
        return std::nullopt;
    const std::string scope = StringField(answer, "scope");
    const DateTime expires = DateTime::UtcNow().AddSeconds(IntField(answer, "expires_in"));
    return OAuthResponse{std::make_shared<Cloud::AccessToken>(StringField(answer, "access_token"), scope, expires),
                         StringField(answer, "refresh_token"), scope};
}

std::shared_ptr<OAuthRequest> OAuthRequest::LoginPassword(const std::string& endPoint, const std::string& username,
                                                          const std::string& password, const std::string& scope) {
    return std::make_shared<OAuthRequest>(Grant::WithPassword(endPoint, username, password, scope), password);
}

std::shared_ptr<OAuthRequest> OAuthRequest::LoginRefreshToken(const std::string& endPoint,
                                                              const std::string& refreshToken,
                                                              const std::string& scope) {
    return std::make_shared<OAuthRequest>(Grant::WithRefreshToken(endPoint, refreshToken, scope), refreshToken);
}

OAuthRequest::Outcome OAuthRequest::Classify(const WebRequest& answered, bool usable) const {
    const std::optional<Json> answer = Json::TryParse(answered.Text());
    if (!usable)
        return ApiError::Refusal(answer.value_or(Json())).value_or(ApiError::BadAnswer(answered));
    if (!answer)
        return ApiError::InvalidJson();
    const std::optional<OAuthResponse> response = OAuthResponse::FromBearerAnswer(*answer);
    if (!response)
        return ApiError::Unusable("server returned unknown token type.", answered.Status());
    if (response->AccessToken->Token().empty())
        return ApiError::Unusable("server returned no access token.", answered.Status());
    return *response;
}

} // namespace Kestrel::Cloud
