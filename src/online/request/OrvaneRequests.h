#pragma once

#include "engine/base/Json.h"
#include "engine/net/WebRequest.h"
#include "online/request/AccessToken.h"
#include "online/request/JSONParse.h"

// The older client of the account and leaderboard servers. Its answers carry a numeric code: 200 for success, 0 for
// no usable answer, any other value is the server's own "code". It shares the live client's transfers, field readers,
// token record and grants.

namespace Kestrel::Cloud {
class Grant;
}

namespace KestrelEngine::Orvane {

using Kestrel::Cloud::AccessToken;
namespace JSONParse = Kestrel::Cloud::JSONParse;

/// Adds "vantor=1", last, to a call's query.
std::string WithVantor(const std::string& call);

/// A request a routine can yield. It is never stopped and never throws.
class RoutineRequest : public Yieldable {
public:
    bool KeepWaiting() override { return !IsDone(); }
    virtual bool IsDone() const = 0;
    bool isDone() const { return IsDone(); }
    bool Running() const { return !IsDone(); }
    void Stop() const;
    void CheckForException() const {}
    /// Waits a frame at a time until the request is done.
    static Routine Wait(std::shared_ptr<const RoutineRequest> request);

protected:
    explicit RoutineRequest(const char* kind) : kind(kind) {}

private:
    const char* kind;
};

/// One transfer: code 200 with the body, or code 0 with the failure's text.
class HttpRequest : public RoutineRequest {
public:
    struct HttpResponse {
        std::string Data;
        int Code = 0;
    };

    explicit HttpRequest(const std::string& call) : HttpRequest(WebRequest::Get(call)) {}
    explicit HttpRequest(std::shared_ptr<WebRequest> request) : RoutineRequest("Api"), _request(std::move(request)) {}

    static std::shared_ptr<HttpRequest> Get(const std::string& call, const WebRequest::Headers& headers = {});
    static std::shared_ptr<HttpRequest> Post(const std::string& call, const std::string& body,
                                             const WebRequest::Headers& headers = {});

    bool IsDone() const override { return _request->IsDone(); }
    std::shared_ptr<Yieldable> YieldUntilDone() const { return _request; }
    /// Taken once, when the transfer has ended.
    const HttpResponse& Response() const;
    const HttpResponse& Value() const { return Response(); }
    /// The server's error answer that came with a failed status, if it is one.
    std::optional<Json> RefusalBody() const;

private:
    std::shared_ptr<WebRequest> _request;
    mutable std::optional<HttpResponse> _response;
};

/// A JSON call to the platform.
class ApiRequest : public RoutineRequest {
public:
    struct ApiResponse {
        /// Null unless the call succeeded.
        std::optional<Json> Data;
        int Code = 0;
        std::string Error;
        int ErrorCode = 0;
    };

    ApiRequest(std::shared_ptr<HttpRequest> request, std::vector<std::string> secrets)
        : RoutineRequest("Api"), _request(std::move(request)), secrets(std::move(secrets)) {}

    static std::shared_ptr<ApiRequest> Get(const std::string& call);
    static std::shared_ptr<ApiRequest> Get(const std::string& call, const std::string& v, const std::string& app);
    static std::shared_ptr<ApiRequest> Post(const std::string& call, const Json& json);
    static std::shared_ptr<ApiRequest> Post(const std::string& call, const Json& json, const std::string& v,
                                            const std::string& app);

    bool IsDone() const override { return _request->IsDone(); }
    std::shared_ptr<Yieldable> YieldUntilDone() const { return _request->YieldUntilDone(); }
    ApiResponse Response() const;
    ApiResponse Value() const { return Response(); }

private:
    std::shared_ptr<HttpRequest> _request;
    std::vector<std::string> secrets; // what the call sent that must stay out of its error
};

/// A token grant to an end point of the account server. Grants to one end point are sent one at a time; an identical
/// one shares the answer of the grant under way.
class OAuthRequest : public RoutineRequest {
public:
    struct OAuthResponse {
        std::shared_ptr<Orvane::AccessToken> AccessToken;
        std::string RefreshToken;
        std::string Scope;
        int Code = 0;
        std::string Error;
        int ErrorCode = 0;
    };

    OAuthRequest(std::shared_ptr<Kestrel::Cloud::Grant> grant, std::string secret);

    static std::shared_ptr<OAuthRequest> LoginPassword(const std::string& endPoint, const std::string& username,
                                                       const std::string& password, const std::string& scope);
    static std::shared_ptr<OAuthRequest> LoginRefreshToken(const std::string& endPoint, const std::string& refreshToken,
                                                           const std::string& scope);
    static bool IsBusy(const std::string& endPoint);

    /// Asking also sends the grant once its turn has come; a routine yields the request itself.
    bool IsDone() const override;
    OAuthResponse Response() const;
    OAuthResponse Value() const { return Response(); }

private:
    std::shared_ptr<Kestrel::Cloud::Grant> _request;
    std::string secret;
};

} // namespace KestrelEngine::Orvane
