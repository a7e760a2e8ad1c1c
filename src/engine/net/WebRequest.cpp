/*
 * Hands the making, polling and limiting of requests to `HttpTransfer`, and reads the finished
 * answer out of the request's own fields. The three ways to start one meet in
 * `HttpTransfer::Start`, where the presence of a body decides between GET and POST.
 */
#include "engine/net/WebRequest.h"

#include "engine/base/Encoding.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/net/HttpTransfer.h"

namespace Vantor {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, const Headers& headers) {
    return HttpTransfer::Start(url, std::nullopt, headers);
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string_view body, const Headers& headers) {
    // An empty `body` still makes a POST, since the optional then holds an empty view rather than
    // nothing.
    return HttpTransfer::Start(url, body, headers);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, const Form& form, const Headers& headers) {
    // A form is what a POST is labelled as unless the headers say otherwise.
    return Post(url, EncodeForm(form), headers);
}

std::string WebRequest::EncodeForm(const Form& form) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form)
        fields.push_back(Encoding::FormEncode(name) + "=" + Encoding::FormEncode(value));
    // The fields {"a", "1"} and {"b", "2"} become "a=1&b=2".
    return Strings::Join("&", fields);
}

void WebRequest::SetLimits(Limits limits) {
    HttpTransfer::SetLimits(limits);
}

void WebRequest::Poll(double waitSeconds) {
    HttpTransfer::Poll(waitSeconds);
}

bool WebRequest::HasPending() {
    return HttpTransfer::HasPending();
}

WebRequest::WebRequest(std::string url) : url(std::move(url)) {}

WebRequest::~WebRequest() = default;

void WebRequest::Abort() {
    // `Finish` destroys the transfer, so a second call finds none and does nothing.
    if (transfer)
        transfer->Finish(Failure::Aborted);
}

std::string WebRequest::Text() const {
    return Utf8::Sanitize(Utf8::SkipByteOrderMark(AsText(body)));
}

std::string WebRequest::ResponseHeader(const std::string& name) const {
    // Names are stored in upper case, so "content-type" is looked up as "CONTENT-TYPE".
    return responseHeaders.GetOr(Strings::ToUpper(name), "");
}

} // namespace Vantor
