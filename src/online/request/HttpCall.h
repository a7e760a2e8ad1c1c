#pragma once

#include "engine/net/WebRequest.h"
#include "online/request/ApiError.h"

#include <variant>

namespace Kestrel::Cloud {

/// One call to the online platform, which a routine can yield. Once done it has exactly one of a result and an error.
template <class Response>
class HttpCall : public Yieldable {
public:
    bool KeepWaiting() override { return !IsDone(); }
    bool IsDone() const { return Finished() != nullptr; }
    /// -1 while it runs, 0 when no answer came.
    int HttpStatus() const { return IsDone() ? Finished()->Status() : -1; }

    const Response* Result() { return std::get_if<Response>(&Classified()); }
    const ApiError* Error() { return std::get_if<ApiError>(&Classified()); }

protected:
    explicit HttpCall(std::vector<std::string> secrets) : secrets(std::move(secrets)) {}

    using Outcome = std::variant<std::monostate, Response, ApiError>;

    /// The transfer, once it has ended.
    virtual const WebRequest* Finished() const = 0;
    /// Called once, for a request that got an answer. `usable`: a status from 200 to 299, and a body.
    virtual Outcome Classify(const WebRequest& answered, bool usable) const = 0;

private:
    const Outcome& Classified() {
        if (IsDone() && std::holds_alternative<std::monostate>(outcome)) {
            const WebRequest* request = Finished();
            const int status = request->Status();
            const bool usable = status >= 200 && status <= 299 && !request->GetBytes().empty();
            outcome = status > 0 ? Classify(*request, usable) : ApiError::NoAnswer(*request);
            if (auto* error = std::get_if<ApiError>(&outcome))
                for (const std::string& secret : secrets)
                    error->Hide(secret);
        }
        return outcome;
    }

    std::vector<std::string> secrets; // what the call sent that must stay out of its error
    Outcome outcome;
};

} // namespace Kestrel::Cloud
