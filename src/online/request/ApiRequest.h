#pragma once

#include "engine/base/Json.h"
#include "online/request/HttpCall.h"

namespace Kestrel::Cloud {

struct ApiResponse {
    Vantor::Json Json;

    /// The answer when it is an object or a list, else null.
    const Vantor::Json* Data() const { return Json.IsObject() || Json.IsArray() ? &Json : nullptr; }
};

/// A call that sends and receives JSON. It starts at once and is never repeated.
class ApiRequest : public HttpCall<ApiResponse> {
public:
    ApiRequest(std::shared_ptr<WebRequest> request, const Json& body);

    static std::shared_ptr<ApiRequest> Get(const std::string& call);
    static std::shared_ptr<ApiRequest> Post(const std::string& call, const Json& json);
    /// With the build number `v` and the game id `app` added to the query.
    static std::shared_ptr<ApiRequest> Get(const std::string& call, const std::string& v, const std::string& app);
    static std::shared_ptr<ApiRequest> Post(const std::string& call, const Json& json, const std::string& v,
                                            const std::string& app);
    /// What a call sends that must stay out of its error: the token in its address, a password or secret in its body.
    static std::vector<std::string> SecretsOf(const std::string& url, const Json& body);

private:
    const WebRequest* Finished() const override { return request->IsDone() ? request.get() : nullptr; }
    Outcome Classify(const WebRequest& answered, bool usable) const override;

    std::shared_ptr<WebRequest> request;
};

} // namespace Kestrel::Cloud
