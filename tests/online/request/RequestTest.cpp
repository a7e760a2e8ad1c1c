/*
 * Checks how HTTP answers turn into results or errors, how addresses are escaped, how token
 * requests are shared and how a routine settles a CloudRequest. ApiRequest and OAuthRequest hand
 * out a shared call that Await drives to its end, after which either Result or Error is set, but
 * not both. The loopback server records what arrives, so tests can also check what was sent or
 * held back. A CloudRequest instead follows a routine frame by frame until it yields Succeed or
 * Fail.
 */
#include "core/storage/StoredValue.h"
#include "engine/scene/Scenes.h"
#include "online/PlatformTest.h"
#include "online/request/Address.h"
#include "online/request/ApiRequest.h"
#include "online/request/CloudRequest.h"
#include "online/request/OAuthRequest.h"

namespace Kestrel::Cloud {
namespace {

using Testing::LoopbackServer;

// When this body is read as a refusal, "code" becomes the status, "error" the error code and
// "message" the text: "refused 401 402 taken".
constexpr char Refused[] = R"({"code": 401, "message": "taken", "error": 402})";

class RequestTest : public PlatformTest {
protected:
    /// "ok", or the error's kind, status, code and text.
    template <class Call>
    std::string OutcomeOf(std::shared_ptr<Call> call) {
        Await(call);
        const ApiError* error = call->Error();
        // The two null checks must differ: a finished call has a result or an error, never both or
        // neither.
        EXPECT_NE(error == nullptr, call->Result() == nullptr);
        if (!error)
            return "ok";
        const std::string kind = error->NoInternet ? "offline " : error->ServerError ? "server " : "refused ";
        return kind + std::to_string(error->Status) + " " + std::to_string(error->ErrorCode) + " " + error->Error;
    }
};

TEST_F(RequestTest, CallsAndGrantsClassifyTheSameAnswersDifferently) {
    const std::string unknownType = "server 200 0 server returned unknown token type.";
    // A call goes by the HTTP status first, so a 500 is a server error with the raw body as its
    // text, and a 200 is refused only if the body has an "error" field. A grant does the reverse:
    // it reads the refusal out of a 500, but expects a token in a 200 and checks the type before
    // the access token. The type is case sensitive, hence "Bearer" fails. The lifetime 1e300 must
    // not upset the expiry date.
    const struct {
        int status;
        std::string body, asCall, asGrant;
    } cases[] = {
        {500, Refused, std::string("server 500 0 ") + Refused, "refused 401 402 taken"},
        {200, Refused, "refused 401 402 taken", unknownType},
        {200, R"({"code": 401, "message": "taken"})", "ok", unknownType},
        {401, "go away", "server 401 0 go away", "server 401 0 go away"},
        {200, "", "server 200 0 server returned nothing", "server 200 0 server returned nothing"},
        {200, "abc", "server 0 0 server returned invalid json", "server 0 0 server returned invalid json"},
        {200, R"({"token_type": "Bearer", "access_token": "t"})", "ok", unknownType},
        {200, R"({"token_type": "bearer"})", "ok", "server 200 0 server returned no access token."},
        {200, R"({"token_type": "bearer", "access_token": "t", "expires_in": 1e300})", "ok", "ok"},
    };
    for (const auto& answer : cases) {
        // The handler for "/" answers both /call and /login, so the two kinds of request see the
        // same reply.
        server.On("/", {answer.status, answer.body});
        EXPECT_EQ(OutcomeOf(ApiRequest::Get(server.Url("/call"))), answer.asCall);
        EXPECT_EQ(OutcomeOf(OAuthRequest::LoginRefreshToken(server.Url("/login"), "refresh-me", "s")), answer.asGrant);
    }
    EXPECT_EQ(OutcomeOf(ApiRequest::Get("/unset")), "offline 0 0 no connection");
}

TEST_F(RequestTest, IdsAndTokensCannotSteerAnAddress) {
    Await(ApiRequest::Post(Address(server.Url("/link")).Segment("a/../b").AccessToken("t&x=1"), 1, "21832", "g"));
    // Dots are not changed by percent encoding, so a ".." segment cannot be escaped into something
    // harmless. The request is not sent at all, which is why the server counts one.
    Await(ApiRequest::Get(Address(server.Url("/link")).Segment(".."), "21832", "g"));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/link/a%2F..%2Fb?access_token=t%26x%3D1&v=21832&app=g");
    EXPECT_EQ(server.Requests()[0].headers["content-type"], "application/json");
}

TEST_F(RequestTest, IdenticalGrantsShareARequestAndOthersWaitForTheirOwn) {
    server.OnRequest("/login", [](const LoopbackServer::Request& request) {
        // The user name comes back as the token, which lets the test see whose answer each login
        // received.
        const Json token =
            Json::Object{{"token_type", "bearer"}, {"access_token", request.fields.at("username")}, {"expires_in", 60}};
        return LoopbackServer::Reply{.body = token.ToString()};
    });
    const auto login = [&](const char* name) {
        return OAuthRequest::LoginPassword(server.Url("/login"), name, "p", "s");
    };
    const auto first = login("ann"), other = login("bob"), twin = login("ann");
    // Only "bob" is awaited. The request for "ann" went out first and has ended by then, so its
    // result can be read directly.
    Await(other);
    EXPECT_EQ(other->Result()->AccessToken->Token(), "bob");
    EXPECT_EQ(twin->Result()->AccessToken->Token(), "ann");
    // Three logins made two requests: the twin took over the pending one because all its fields
    // were equal.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0].body, "scope=s&grant_type=password&password=p&username=ann");

    const auto token = first->Result()->AccessToken;
    // The token lives for 60 seconds but counts as expired somewhere between 29 and 31, well
    // before the server would refuse it.
    clock->Skip(29);
    EXPECT_FALSE(token->HasExpired());
    clock->Skip(2);
    EXPECT_TRUE(token->HasExpired());
}

enum class Errors { NoInternet, GeneralError };
using Promise = CloudRequest<int, Errors>;

// Waits the given frames and yields its last step. Succeed or Fail must end the routine there, so
// the throw is reached only when the last step is one that lets it go on. The parameters are taken
// by value because the coroutine outlives the call that made it.
Routine WaitThen(int frames, Yield last) {
    for (int i = 0; i < frames; ++i)
        co_yield NextFrame;
    co_yield last;
    throw std::runtime_error("ran past its end");
}

TEST_F(RequestTest, APromiseEndsAtItsValueAndOutlivesTheScene) {
    // No frame is run here: Start itself carries the routine to its first yield, and Fail settles
    // the promise at once.
    EXPECT_EQ(Promise::Start(WaitThen(0, Fail(Errors::NoInternet)))->Error(), Errors::NoInternet);

    const auto promise = Promise::Start(WaitThen(3, Succeed(7)));
    // Asking before the promise has settled is a programming error and throws, so it cannot be
    // mistaken for "no error".
    EXPECT_THROW(promise->Error(), std::logic_error);
    Scenes::Register("Empty", {[] {}});
    Scenes::Load("Empty");
    RunFrames(3);
    EXPECT_EQ(promise->Result(), 7);
    EXPECT_FALSE(promise->Error());
}

TEST_F(RequestTest, AFaultyRoutineEndsItsPromiseWithAnError) {
    // The first routine runs on into its throw. The second yields a double where the promise holds
    // an int. Both must end in GeneralError instead of leaving the promise open for good.
    for (const Yield& last : {Yield(NextFrame), Succeed(7.0)}) {
        const auto promise = Promise::Start(WaitThen(1, last));
        RunFrames(2);
        EXPECT_EQ(promise->Error(), Errors::GeneralError);
        EXPECT_EQ(TakeLogged("An online request failed"), 1);
    }
}

} // namespace
} // namespace Kestrel::Cloud
