#include "online/cloud/request/ApiRequest.h"

#include "online/cloud/request/Address.h"

namespace Kestrel::Cloud {

std::shared_ptr<ApiRequest> ApiRequest::Get(const std::string& call) {
    return std::make_shared<ApiRequest>(WebRequest::Get(call));
}

std::shared_ptr<ApiRequest> ApiRequest::Post(const std::string& call, const Json& json) {
    return std::make_shared<ApiRequest>(
        WebRequest::Post(call, json.ToString(), {{"Content-Type", "application/json"}}));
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
