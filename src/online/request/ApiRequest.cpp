#include "online/request/ApiRequest.h"

#include "engine/base/Encoding.h"
#include "online/request/Address.h"
#include "online/request/JSONParse.h"

namespace Kestrel::Cloud {
namespace {

std::string TokenIn(std::string_view url) {
    constexpr std::string_view Name = "access_token=";
    const auto at = url.find(Name);
    const std::string_view rest = at == std::string_view::npos ? "" : url.substr(at + Name.size());
    return Encoding::PercentDecode(rest.substr(0, rest.find('&')));
}

} // namespace

ApiRequest::ApiRequest(std::shared_ptr<WebRequest> request, const Json& body)
    : HttpCall(SecretsOf(request->Url(), body)), request(std::move(request)) {}

std::vector<std::string> ApiRequest::SecretsOf(const std::string& url, const Json& body) {
    return {TokenIn(url), JSONParse::StringField(body, "password"), JSONParse::StringField(body, "install_secret")};
}

std::shared_ptr<ApiRequest> ApiRequest::Get(const std::string& call) {
    return std::make_shared<ApiRequest>(WebRequest::Get(call), Json());
}

std::shared_ptr<ApiRequest> ApiRequest::Post(const std::string& call, const Json& json) {
    return std::make_shared<ApiRequest>(WebRequest::Post(call, json.ToString(), {{"Content-Type", "application/json"}}),
                                        json);
}

std::shared_ptr<ApiRequest> ApiRequest::Get(const std::string& call, const std::string& v, const std::string& app) {
    return Get(Address(call).Query("v", v).Query("app", app));
}

std::shared_ptr<ApiRequest> ApiRequest::Post(const std::string& call, const Json& json, const std::string& v,
                                             const std::string& app) {
    return Post(Address(call).Query("v", v).Query("app", app), json);
}

ApiRequest::Outcome ApiRequest::Classify(const WebRequest& answered, bool usable) const {
    if (!usable)
        return ApiError::BadAnswer(answered);
    std::optional<Json> answer = Json::TryParse(answered.Text());
    if (!answer)
        return ApiError::InvalidJson();
    if (const auto refusal = ApiError::Refusal(*answer))
        return *refusal;
    return ApiResponse{std::move(*answer)};
}

} // namespace Kestrel::Cloud
