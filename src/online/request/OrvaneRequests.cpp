#include "online/request/OrvaneRequests.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "online/request/Address.h"
#include "online/request/ApiError.h"
#include "online/request/ApiRequest.h"
#include "online/request/Grant.h"
#include "online/request/OAuthRequest.h"

namespace KestrelEngine::Orvane {
namespace {

constexpr char NoInternet[] = "no internet :";

std::string Hidden(std::string text, const std::vector<std::string>& secrets) {
    Kestrel::Cloud::ApiError error{.Error = std::move(text)};
    for (const std::string& secret : secrets)
        error.Hide(secret);
    return error.Error;
}

bool IsErrorAnswer(const Json& value) {
    return value.IsObject() && value.Contains("code") && value.Contains("message");
}

} // namespace

std::string WithVantor(const std::string& call) {
    return call + (call.find('?') == std::string::npos ? "?vantor=1" : "&vantor=1");
}

void RoutineRequest::Stop() const {
    Log::Warning(std::string("Cannot stop a ") + kind + " request task!");
}

Routine RoutineRequest::Wait(std::shared_ptr<const RoutineRequest> request) {
    while (!request->IsDone())
        co_yield NextFrame;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& call, const WebRequest::Headers& headers) {
    return std::make_shared<HttpRequest>(WebRequest::Get(call, headers));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(const std::string& call, const std::string& body,
                                               const WebRequest::Headers& headers) {
    return std::make_shared<HttpRequest>(WebRequest::Post(call, body, headers));
}

auto HttpRequest::Response() const -> const HttpResponse& {
    if (!_response && IsDone())
        _response = _request->HasError() ? HttpResponse{_request->Error(), 0} : HttpResponse{_request->Text(), 200};
    static const HttpResponse pending;
    return _response ? *_response : pending;
}

std::optional<Json> HttpRequest::RefusalBody() const {
    if (!IsDone() || _request->GetFailure() != WebRequest::Failure::HttpStatus)
        return std::nullopt;
    std::optional<Json> body = Json::TryParse(_request->Text());
    return body && IsErrorAnswer(*body) ? body : std::nullopt;
}

std::shared_ptr<ApiRequest> ApiRequest::Get(const std::string& call) {
    const std::string url = WithVantor(call);
    return std::make_shared<ApiRequest>(HttpRequest::Get(url), Kestrel::Cloud::ApiRequest::SecretsOf(url, Json()));
}

std::shared_ptr<ApiRequest> ApiRequest::Get(const std::string& call, const std::string& v, const std::string& app) {
    return Get(Kestrel::Cloud::Address(call).Query("v", v).Query("app", app));
}

std::shared_ptr<ApiRequest> ApiRequest::Post(const std::string& call, const Json& json) {
    const std::string url = WithVantor(call);
    return std::make_shared<ApiRequest>(HttpRequest::Post(url, json.ToString(), {{"Content-Type", "application/json"}}),
                                        Kestrel::Cloud::ApiRequest::SecretsOf(url, json));
}

std::shared_ptr<ApiRequest> ApiRequest::Post(const std::string& call, const Json& json, const std::string& v,
                                             const std::string& app) {
    return Post(Kestrel::Cloud::Address(call).Query("v", v).Query("app", app), json);
}

auto ApiRequest::Response() const -> ApiResponse {
    using namespace JSONParse;
    const HttpRequest::HttpResponse& http = _request->Response();
    // A server that refuses with an error status still says why.
    std::optional<Json> value = _request->RefusalBody();
    if (!value && http.Code != 200)
        return {std::nullopt, http.Code, Hidden(NoInternet + http.Data, secrets), 0};
    if (!value) {
        const std::string body = Strings::Trim(http.Data);
        if (body.starts_with("{") || body.starts_with("["))
            value = Json::TryParse(body);
        else
            return {std::nullopt, 0, Hidden(NoInternet + http.Data, secrets), 0};
        if (!value)
            return {std::nullopt, 0, "Unable to parse server json.", 0};
    }
    if (IsErrorAnswer(*value))
        return {std::nullopt, IntField(*value, "code"),
                Hidden(StringField(*value, "message", "No message in server response!"), secrets),
                IntField(*value, "error")};
    return {std::move(value), 200, "", 0};
}

OAuthRequest::OAuthRequest(std::shared_ptr<Kestrel::Cloud::Grant> grant, std::string secret)
    : RoutineRequest("Web"), _request(std::move(grant)), secret(std::move(secret)) {}

std::shared_ptr<OAuthRequest> OAuthRequest::LoginPassword(const std::string& endPoint, const std::string& username,
                                                          const std::string& password, const std::string& scope) {
    return std::make_shared<OAuthRequest>(
        Kestrel::Cloud::Grant::WithPassword(WithVantor(endPoint), username, password, scope), password);
}

std::shared_ptr<OAuthRequest> OAuthRequest::LoginRefreshToken(const std::string& endPoint,
                                                              const std::string& refreshToken,
                                                              const std::string& scope) {
    return std::make_shared<OAuthRequest>(
        Kestrel::Cloud::Grant::WithRefreshToken(WithVantor(endPoint), refreshToken, scope), refreshToken);
}

bool OAuthRequest::IsBusy(const std::string& endPoint) {
    return Kestrel::Cloud::Grant::IsLocked(WithVantor(endPoint));
}

bool OAuthRequest::IsDone() const {
    return _request->Answer() != nullptr;
}

auto OAuthRequest::Response() const -> OAuthResponse {
    using namespace JSONParse;
    const WebRequest* answered = _request->Answer();
    if (!answered)
        return {};
    const std::optional<Json> answer = Json::TryParse(answered->Text());
    const bool refusal = answer && IsErrorAnswer(*answer);
    if (answered->HasError() && !(refusal && answered->GetFailure() == WebRequest::Failure::HttpStatus))
        return {.Error = Hidden(NoInternet + answered->Error(), {secret})};
    if (!answer || !answer->IsObject())
        return {.Error = "Server returned invalid json"};
    if (refusal)
        return {.Code = IntField(*answer, "code"),
                .Error = Hidden(StringField(*answer, "message"), {secret}),
                .ErrorCode = IntField(*answer, "error")};
    const auto granted = Kestrel::Cloud::OAuthResponse::FromBearerAnswer(*answer);
    if (!granted)
        return {.Error = "OAuth server returned unexpected token type: " + StringField(*answer, "token_type")};
    if (granted->AccessToken->Token().empty())
        return {.Error = "OAuth server returned no access token"};
    return {granted->AccessToken, granted->RefreshToken, granted->Scope, 200, "", 0};
}

} // namespace KestrelEngine::Orvane
