#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// One HTTP request, under way from its creation. It never blocks and never throws, and is never done before the
/// next frame. Dropping the last pointer to it cancels it.
///
///     const auto request = WebRequest::Get(url);
///     co_yield request;
///     if (!request->HasError()) Use(request->Text());
///
/// Only https is spoken, with certificate and host name verified; plain http goes to loopback addresses alone. An
/// address without a host (an unset server) opens no socket and fails with `NoConnection`. Only GETs without headers
/// follow redirects, and only to https.
class WebRequest : public Yieldable {
public:
    using Headers = OrderedMap<std::string, std::string>;
    /// Fields in the order they are sent.
    using Form = std::vector<std::pair<std::string, std::string>>;

    enum class Failure { None, NoConnection, Timeout, TooLarge, Certificate, RefusedAddress, HttpStatus, Aborted };

    struct Limits {
        double timeoutSeconds = 30;
        std::size_t maxResponseBytes = 8 << 20;
    };

    static std::shared_ptr<WebRequest> Get(const std::string& url, const Headers& headers = {});
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::string_view body, const Headers& headers = {});
    /// As application/x-www-form-urlencoded.
    static std::shared_ptr<WebRequest> PostForm(const std::string& url, const Form& form, const Headers& headers = {});

    /// The body that `PostForm` sends.
    static std::string EncodeForm(const Form& form);

    /// For the requests made from now on.
    static void SetLimits(Limits limits);

    /// Moves all requests on. The host calls it before each frame; it waits up to `waitSeconds` for something to
    /// happen, and not at all when no request is pending.
    static void Poll(double waitSeconds = 0);
    static bool HasPending();

    ~WebRequest() override;

    bool IsDone() const { return done; }
    bool KeepWaiting() override { return !done; }
    /// Ends a pending request with `Aborted`.
    void Abort();

    const std::string& Url() const { return url; }
    Failure GetFailure() const { return failure; }
    /// A status of 400 or more is an error too; its body can still be read.
    bool HasError() const { return failure != Failure::None; }
    /// Empty, or "no connection", "timed out", "404 Not Found" and the like. It never holds the address, which may
    /// carry a token.
    const std::string& Error() const { return error; }

    /// 0 without a whole answer.
    int Status() const { return status; }
    /// The body as valid UTF-8 without a byte order mark.
    std::string Text() const;
    const Bytes& GetBytes() const { return body; }
    /// Names are in upper case; "STATUS" is the status line, "HTTP/1.1 200 OK".
    const Headers& ResponseHeaders() const { return responseHeaders; }
    /// The name in any case; empty when missing.
    std::string ResponseHeader(const std::string& name) const;

private:
    friend class HttpTransfer;

    explicit WebRequest(std::string url);

    std::string url;
    bool done = false;
    Failure failure = Failure::None;
    std::string error;
    int status = 0;
    Bytes body;
    Headers responseHeaders;
    std::unique_ptr<class HttpTransfer> transfer;
};

} // namespace Vantor
