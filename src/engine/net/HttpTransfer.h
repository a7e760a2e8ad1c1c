#pragma once

#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <optional>

namespace Vantor {

/// The libcurl side of one `WebRequest`, which it fills in. For the engine's sources only.
class HttpTransfer {
public:
    static void SetLimits(WebRequest::Limits limits);
    static void Poll(double waitSeconds);
    static bool HasPending();

    /// A POST when there is a body.
    static std::shared_ptr<WebRequest> Start(const std::string& url, std::optional<std::string_view> body,
                                             const WebRequest::Headers& headers);

    explicit HttpTransfer(WebRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Completes the request, which destroys this transfer.
    void Finish(WebRequest::Failure failure);

private:
    struct Session;
    struct CurrentSession;

    static Session& Current();
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* transfer);

    WebRequest::Failure SetAddress();
    WebRequest::Failure SetHeaders(const WebRequest::Headers& headers);
    void SetOptions(std::optional<std::string_view> body, bool followsRedirects);
    bool Admit(std::size_t size);
    WebRequest::Failure Outcome(CURLcode result) const;

    WebRequest& request;
    /// Shared, since a request may outlive the process's state.
    std::shared_ptr<Session> session;
    std::size_t bytesLeft;
    bool tooLarge = false;
    /// Set when the request was never sent; reported at the next poll.
    WebRequest::Failure refusal = WebRequest::Failure::None;
    std::unique_ptr<CURLU, void (*)(CURLU*)> address{curl_url(), curl_url_cleanup};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};
};

} // namespace Vantor
