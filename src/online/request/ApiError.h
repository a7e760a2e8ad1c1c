#pragma once

#include "core/Namespaces.h"

#include <optional>
#include <string>

namespace Vantor {
class Json;
class WebRequest;
} // namespace Vantor

namespace Kestrel::Cloud {

/// Why a call to the online platform failed. With neither flag set, the server itself refused it.
struct ApiError {
    /// The server answered, but with nothing usable.
    bool ServerError = false;
    /// No answer arrived at all.
    bool NoInternet = false;
    std::string Error;
    /// The platform's own number for the refusal.
    int ErrorCode = 0;
    int Status = 0;

    static ApiError Unusable(std::string message, int status = 0) {
        return {true, false, std::move(message), 0, status};
    }
    static ApiError NoAnswer(const WebRequest& request);
    /// For a status outside 200 to 299 or an empty body.
    static ApiError BadAnswer(const WebRequest& request);
    static ApiError InvalidJson() { return Unusable("server returned invalid json"); }
    /// The refusal in an answer that has all of "code", "message" and "error".
    static std::optional<ApiError> Refusal(const Json& answer);

    /// A server may echo a request in its complaint, which then gets logged.
    void Hide(const std::string& secret);
};

} // namespace Kestrel::Cloud
