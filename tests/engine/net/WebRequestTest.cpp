/*
 * Sends requests to a loopback server and checks both ends: what the finished request reports and
 * what the server received. A test tells the server how to answer a path, starts a request and
 * passes it through Finished, which runs it to its end. For refused requests, the server's empty
 * list shows that nothing was sent. The last test steps the frames itself, since its server does
 * not answer.
 */
#include "engine/net/WebRequest.h"

#include "engine/base/Strings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace Vantor;
using Testing::LoopbackServer;
using Failure = WebRequest::Failure;

namespace {

class WebRequestTest : public Testing::EngineTest {
protected:
    // The first check holds for refused requests too: they must not be done when Get or Post
    // returns, but fail later, while FinishRequests runs.
    std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
        EXPECT_FALSE(request->IsDone());
        FinishRequests();
        EXPECT_TRUE(request->IsDone());
        return request;
    }

    LoopbackServer server;
};

TEST_F(WebRequestTest, GetsStatusHeadersAndBody) {
    server.On("/hello", {.body = "héllo", .headers = {{"X-Answer", "42"}}});
    const auto request = Finished(WebRequest::Get(server.Url("/hello?a=1")));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), "héllo");
    EXPECT_EQ(request->ResponseHeader("x-answer"), "42");
    EXPECT_EQ(request->ResponseHeaders().At("STATUS"), "HTTP/1.1 200 OK");
}

TEST_F(WebRequestTest, PostsRawBodiesAndForms) {
    const std::string raw("a\0b", 3);
    Finished(WebRequest::Post(server.Url("/raw"), raw, {{"Content-Type", "application/json"}}));
    Finished(WebRequest::PostForm(server.Url("/form"), {{"name", "a b&c=é"}, {"n", "1"}}));
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].body, raw);
    EXPECT_EQ(received[0].headers.at("content-type"), "application/json");
    // The & and = inside the value become %26 and %3D, so they cannot be taken for those that part
    // the fields, and é becomes its two UTF-8 bytes, C3 A9.
    EXPECT_EQ(received[1].body, "name=a+b%26c%3D%C3%A9&n=1");
    EXPECT_EQ(received[1].fields.at("name"), "a b&c=é");
}

TEST_F(WebRequestTest, AnErrorStatusFailsButKeepsItsBody) {
    server.On("/", {.status = 500, .body = "why"});
    const auto request = Finished(WebRequest::Get(server.Url("/")));
    EXPECT_EQ(request->Error(), "500 Internal Server Error");
    EXPECT_EQ(request->Text(), "why");
}

TEST_F(WebRequestTest, BrokenAnswersFailWithoutStatusOrBody) {
    server.On("/drop", LoopbackServer::Reply::Drop());
    server.On("/hang", LoopbackServer::Reply::Hang());
    server.On("/large", {.body = std::string(5000, 'x')});
    server.On("/redirect", {.status = 302, .headers = {{"Location", "http://example.invalid/"}}});
    const std::pair<const char*, Failure> cases[] = {{"/drop", Failure::NoConnection},
                                                     {"/hang", Failure::Timeout},
                                                     {"/large", Failure::TooLarge},
                                                     {"/redirect", Failure::RefusedAddress}};
    for (const auto& [path, failure] : cases) {
        // The short limit is for the hanging path alone, so that the other cases cannot time out
        // before their own failure shows.
        WebRequest::SetLimits({.timeoutSeconds = failure == Failure::Timeout ? 0.1 : 30, .maxResponseBytes = 1000});
        const auto request = Finished(WebRequest::Get(server.Url(path)));
        EXPECT_EQ(request->GetFailure(), failure) << path;
        EXPECT_EQ(request->Status(), 0) << path;
        EXPECT_EQ(request->Text(), "") << path;
    }
}

TEST_F(WebRequestTest, UnsetHostsAndUnsafeRequestsAreNeverSent) {
    for (const char* url : {"", "/installs", "api.php?u=https://x", "https:///installs", "file:///etc/passwd"})
        EXPECT_EQ(Finished(WebRequest::Get(url))->Error(), "no connection") << url;
    // 0.0.0.0 would reach the server.
    const std::string disguised = Strings::Replace(server.Url("/"), "127.0.0.1", "127.0.0.1@0.0.0.0");
    for (const char* url : {disguised.c_str(), "http://127.0.0.1.example.invalid/", "file://localhost/etc/passwd"})
        EXPECT_EQ(Finished(WebRequest::Get(url))->GetFailure(), Failure::RefusedAddress) << url;
    // The line break would end header A and make C a header of its own.
    EXPECT_TRUE(Finished(WebRequest::Get(server.Url("/"), {{"A", "b\r\nC: d"}}))->HasError());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestTest, AnUntrustedCertificateIsRefused) {
    LoopbackServer impostor(LoopbackServer::Security::UntrustedTls);
    EXPECT_EQ(Finished(WebRequest::Post(impostor.Url("/"), "secret"))->GetFailure(), Failure::Certificate);
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(WebRequestTest, FramesGoOnWhileAServerHangsAndTheRequestCanBeGivenUp) {
    awaitsRequests = false;
    server.On("/", LoopbackServer::Reply::Hang());
    const auto aborted = WebRequest::Get(server.Url("/"));
    auto dropped = WebRequest::Get(server.Url("/"));
    // Both requests must have reached the server before they are given up; the second condition
    // ends the loop if the first one fails instead.
    while (server.Requests().size() < 2 && !aborted->IsDone())
        RunFrames();
    EXPECT_TRUE(aborted->KeepWaiting());
    aborted->Abort();
    dropped.reset();
    EXPECT_EQ(aborted->GetFailure(), Failure::Aborted);
    EXPECT_FALSE(WebRequest::HasPending());
}

} // namespace
