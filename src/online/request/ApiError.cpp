#include "online/request/ApiError.h"

#include "engine/base/Encoding.h"
#include "engine/base/Strings.h"
#include "engine/net/WebRequest.h"
#include "online/request/JSONParse.h"

namespace Kestrel::Cloud {

ApiError ApiError::NoAnswer(const WebRequest& request) {
    return {.NoInternet = true, .Error = request.Error().empty() ? "unknown error" : request.Error()};
}

ApiError ApiError::BadAnswer(const WebRequest& request) {
    return Unusable(request.GetBytes().empty() ? "server returned nothing" : request.Text(), request.Status());
}

std::optional<ApiError> ApiError::Refusal(const Json& answer) {
    if (!answer.Contains("code") || !answer.Contains("message") || !answer.Contains("error"))
        return std::nullopt;
    return ApiError{.Error = JSONParse::StringField(answer, "message"),
                    .ErrorCode = JSONParse::IntField(answer, "error"),
                    .Status = JSONParse::IntField(answer, "code")};
}

void ApiError::Hide(const std::string& secret) {
    if (secret.empty())
        return;
    for (const std::string& form : {secret, Encoding::PercentEncode(secret), Encoding::FormEncode(secret)})
        Error = Strings::Replace(Error, form, "[hidden]");
}

} // namespace Kestrel::Cloud
