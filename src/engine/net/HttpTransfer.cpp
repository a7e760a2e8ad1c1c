/*
 * Runs web requests on libcurl's multi interface without blocking, except for the wait that `Poll`
 * is given. `Start` checks the address and headers, sets up a handle and lists the transfer in the
 * session. `Poll` then drives libcurl, whose callbacks fill the request's headers and body.
 * `Finish` publishes the outcome and destroys the transfer, which takes itself off the list. A
 * refused request goes the same way, so its failure also shows only after a `Poll`.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/base/Math.h"
#include "engine/base/Process.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"

#include <arpa/inet.h>

namespace Vantor {
namespace {

using Failure = WebRequest::Failure;

constexpr long MaxRedirects = 5;
constexpr int FirstErrorStatus = 400;
constexpr const char* StatusHeader = "STATUS";

constexpr std::pair<Failure, const char*> FailureTexts[] = {
    {Failure::NoConnection, "no connection"},         {Failure::Timeout, "timed out"},
    {Failure::TooLarge, "answer too large"},          {Failure::Certificate, "untrusted certificate"},
    {Failure::RefusedAddress, "address not allowed"}, {Failure::Aborted, "aborted"},
};

// Empty for a kind without an entry: `None` needs no text, and `Finish` writes the one for
// `HttpStatus` from the status line.
std::string FailureText(Failure failure) {
    for (const auto& [kind, text] : FailureTexts)
        if (kind == failure)
            return text;
    return {};
}

// Lower case, so that "HTTPS" or "LocalHost" compare equal to the names tested here. When the part
// is missing the result is empty.
std::string AddressPart(CURLU* address, CURLUPart part) {
    char* text = nullptr;
    const std::string result = curl_url_get(address, part, &text, 0) == CURLUE_OK ? text : "";
    curl_free(text);
    return Strings::ToLower(result);
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool HasLineBreakOrNul(std::string_view text) {
    // The length is given because a view made from the bare literal would end before the NUL and
    // never look for it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

struct HttpTransfer::Session {
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{nullptr, curl_multi_cleanup};
    std::vector<HttpTransfer*> pending;
    WebRequest::Limits limits;

    /// Made at the first real request, so that a game without servers never starts the library.
    CURLM* Multi() {
        if (!multi)
            multi.reset(curl_multi_init());
        return multi.get();
    }

    void FinishRefused() {
        // Goes through a copy, since `Finish` destroys the transfer and so erases it from
        // `pending`.
        for (HttpTransfer* transfer : std::vector(pending))
            if (transfer->refusal != Failure::None)
                transfer->Finish(transfer->refusal);
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(Multi(), &count);
        while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
            HttpTransfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // `Outcome` reads the message before `Finish` runs. Removing the handle from the multi
            // handle invalidates the message, so it must not be used after this line.
            transfer->Finish(transfer->Outcome(message->data.result));
        }
    }
};

struct HttpTransfer::CurrentSession {
    // Shared with each transfer, so the multi handle outlives the last transfer even if this state
    // goes first.
    std::shared_ptr<Session> session = std::make_shared<Session>();
};

HttpTransfer::Session& HttpTransfer::Current() {
    return *Process::State<CurrentSession>().session;
}

void HttpTransfer::SetLimits(WebRequest::Limits limits) {
    // Transfers read the limits when they start; those already running keep their old ones.
    Current().limits = limits;
}

bool HttpTransfer::HasPending() {
    return !Current().pending.empty();
}

void HttpTransfer::Poll(double waitSeconds) {
    // Refusals need no network, so they are finished before any waiting. If nothing else is
    // pending, libcurl is not touched.
    Current().FinishRefused();
    if (!HasPending())
        return;
    // Returns early when a connection has something to do. Rounding up keeps a wait of 0.0004
    // seconds at 1 ms instead of turning it into none.
    if (waitSeconds > 0)
        curl_multi_poll(Current().Multi(), nullptr, 0, Math::CeilToInt(waitSeconds * 1000), nullptr);
    Current().Advance();
}

std::shared_ptr<WebRequest> HttpTransfer::Start(const std::string& url, std::optional<std::string_view> body,
                                                const WebRequest::Headers& headers) {
    std::shared_ptr<WebRequest> request(new WebRequest(url));
    HttpTransfer& transfer = *(request->transfer = std::make_unique<HttpTransfer>(*request));
    // The first refusal is kept and skips the later steps. `SetOptions` relies on the address and
    // header lines made by the two checks.
    transfer.refusal = transfer.SetAddress();
    if (transfer.refusal == Failure::None)
        transfer.refusal = transfer.SetHeaders(headers);
    if (transfer.refusal == Failure::None) {
        // A redirect would hand the body or the headers to whoever the server names.
        transfer.SetOptions(body, !body && headers.IsEmpty());
        if (curl_multi_add_handle(Current().Multi(), transfer.handle.get()) != CURLM_OK)
            transfer.refusal = Failure::NoConnection;
    }
    return request;
}

HttpTransfer::HttpTransfer(WebRequest& request)
    : request(request), session(Process::State<CurrentSession>().session), bytesLeft(session->limits.maxResponseBytes) {
    session->pending.push_back(this);
}

// The handle must leave the multi handle before it is freed, which happens after this body. It is
// null when the request was refused by a check.
HttpTransfer::~HttpTransfer() {
    std::erase(session->pending, this);
    if (handle)
        curl_multi_remove_handle(session->Multi(), handle.get());
}

Failure HttpTransfer::SetAddress() {
    // libcurl would take the first path segment of "https:///installs" for the host.
    if (!Regex("^[A-Za-z][A-Za-z0-9+.-]*://[^/:?#]").IsMatch(request.url))
        return Failure::NoConnection;
    // Tested before `c_str()`, which would cut the address at a NUL and have only its first part
    // judged.
    if (HasLineBreakOrNul(request.url) ||
        curl_url_set(address.get(), CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK)
        return Failure::RefusedAddress;
    // Judged from libcurl's own parsed address, the same object that `SetOptions` hands over, so
    // the check and the connection cannot read the text differently.
    const std::string scheme = AddressPart(address.get(), CURLUPART_SCHEME);
    const bool allowed =
        scheme == "https" || (scheme == "http" && IsLoopback(AddressPart(address.get(), CURLUPART_HOST)));
    return allowed ? Failure::None : Failure::RefusedAddress;
}

Failure HttpTransfer::SetHeaders(const WebRequest::Headers& headers) {
    // The empty "Expect" spares a larger POST a round trip.
    headerLines.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : headers) {
        // A line break in a name or value would start a header of its own, so the whole request is
        // refused.
        const std::string line = name + ": " + value;
        if (!headerLines || HasLineBreakOrNul(line) || !curl_slist_append(headerLines.get(), line.c_str()))
            return Failure::RefusedAddress;
    }
    return Failure::None;
}

// libcurl keeps pointers to the address, the header lines and this object, so all must stay in
// place while the handle is in use. The timeout is at least 1 ms because libcurl takes 0 for no
// limit.
void HttpTransfer::SetOptions(std::optional<std::string_view> body, bool followsRedirects) {
    handle.reset(curl_easy_init());
    // The option call is variadic and converts nothing: each value must already have the type
    // libcurl expects, hence `1L` and the casts to `long`.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_CURLU, address.get());
    set(CURLOPT_HTTPHEADER, headerLines.get());
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, long(followsRedirects));
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, long(std::max(1, Math::CeilToInt(session->limits.timeoutSeconds * 1000))));
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling waits for a slow name look-up, in the middle of a frame.
    set(CURLOPT_QUICK_EXIT, 1L);
    // Callers read the status line, and expect a version with a point in it.
    set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Plain text must not leave the machine by way of a proxy either.
    if (IsLoopback(AddressPart(address.get(), CURLUPART_HOST)))
        set(CURLOPT_PROXY, "");
    // The size comes first, because libcurl copies that many bytes and would otherwise stop at the
    // first NUL. An empty body still makes the request a POST.
    if (body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
        set(CURLOPT_COPYPOSTFIELDS, body->empty() ? "" : body->data());
    }
}

// Headers and body draw on one allowance, those of redirects included. With 10 bytes left, a piece
// of 6 leaves 4 and a second 6 is too large; exactly 4 would still pass. The comparison comes
// before the subtraction, so the unsigned rest cannot wrap round, and `tooLarge` stays set.
bool HttpTransfer::Admit(std::size_t size) {
    tooLarge |= size > bytesLeft;
    bytesLeft -= std::min(size, bytesLeft);
    return !tooLarge;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // Returning fewer bytes than were given makes libcurl end the transfer with a write error,
    // which `Outcome` reports as `TooLarge`.
    if (!self.Admit(size))
        return 0;
    self.request.body.insert(self.request.body.end(), data, data + size);
    return size;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (!self.Admit(size))
        return 0;
    const std::string line = Strings::Trim({data, size});
    const std::size_t colon = line.find(':');
    WebRequest::Headers& headers = self.request.responseHeaders;
    // Each status line starts the headers afresh, so after a redirect only the last answer's
    // remain. The line is kept under `STATUS`, and a header of that name from the server is
    // dropped so that it cannot replace it. Lines without a colon, such as the blank one at the
    // end, are skipped.
    if (line.starts_with("HTTP/"))
        headers = {{StatusHeader, line}};
    else if (const std::string name = Strings::ToUpper(line.substr(0, colon));
             colon != std::string::npos && name != StatusHeader)
        headers.Set(name, Strings::Trim(line.substr(colon + 1)));
    return size;
}

Failure HttpTransfer::Outcome(CURLcode result) const {
    switch (result) {
    case CURLE_OK:
        return Failure::None;
    case CURLE_OPERATION_TIMEDOUT:
        return Failure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return Failure::Certificate;
    // Reached when a redirect leads to anything but https.
    case CURLE_UNSUPPORTED_PROTOCOL:
        return Failure::RefusedAddress;
    default:
        // Stopping an oversized answer gives libcurl's general write error, so the flag tells it
        // from a lost connection.
        return tooLarge ? Failure::TooLarge : Failure::NoConnection;
    }
}

void HttpTransfer::Finish(Failure failure) {
    request.done = true;
    request.failure = failure;
    request.error = FailureText(failure);
    if (failure == Failure::None) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        request.status = int(status);
    } else {
        // Half an answer must not pass for one.
        request.body.clear();
        request.responseHeaders.Clear();
    }
    // An error status keeps the body and headers, since the answer did arrive whole.
    if (request.status >= FirstErrorStatus) {
        const std::string statusLine = request.ResponseHeader(StatusHeader);
        request.failure = Failure::HttpStatus;
        // "HTTP/1.1 404 Not Found" becomes "404 Not Found". Without a space, `npos + 1` wraps to 0
        // and the whole line is kept.
        request.error = statusLine.substr(statusLine.find(' ') + 1);
    }
    // Destroys this object, so it must stay the last statement, and callers must not touch the
    // transfer afterwards.
    request.transfer.reset();
}

} // namespace Vantor
