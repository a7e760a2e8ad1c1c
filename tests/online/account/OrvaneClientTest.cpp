/*
 * Tests the account client, the leaderboard client and the request layers beneath them against the
 * fake platform. The account client hands back tasks, which Finish waits for and turns into an
 * optional exception. The leaderboard and callback clients run routines on a component and report
 * through events, so Settle runs enough frames for a chain of calls to end. Accounts and boards
 * log in separately and keep their own refresh tokens, but the boards are given the install id
 * that the account client registered, so linking comes first.
 */
#include "app/island/OnlineServices.h"
#include "app/services/ServiceSetup.h"
#include "core/interfaces/MultiplatformManager.h"
#include "core/storage/StoredValue.h"
#include "core/storage/StoredValues.h"
#include "engine/base/Encoding.h"
#include "engine/base/Settings.h"
#include "engine/scene/SceneObject.h"
#include "online/PlatformTest.h"
#include "online/account/OrvaneController.h"
#include "online/leaderboards/OrvaneLeaderboardController.h"
#include "online/request/OrvaneControllers.h"
#include "online/request/OrvaneException.h"

#include <climits>

namespace KestrelEngine::Orvane {
namespace {

using Kestrel::Cloud::OrvaneException;
using Reply = Testing::LoopbackServer::Reply;

// An empty component that serves as the host for the clients' routines.
class Runner : public Component {};

class OrvaneClientTest : public Kestrel::Cloud::PlatformTest {
protected:
    OrvaneClientTest() {
        MTR::ServiceSetup::BindPlatform();
        // Needed for reading saved leaderboard pages back. The registration has to be repeated
        // after RestartProcess, as the first test does.
        MTR::RegisterOnlineRecords();
    }

    /// Waits for the task; the exception it ended with, if any.
    std::optional<OrvaneException> Finish(const Task& task) {
        while (!task->IsDone()) {
            WebRequest::Poll(0.01);
            RunFrames();
        }
        // CheckForException throws the task's failure. An exception of another type isn't caught
        // here and fails the test.
        try {
            task->CheckForException();
        } catch (const OrvaneException& failure) {
            return failure;
        }
        return std::nullopt;
    }

    /// Runs frames until the routines started so far have had their answers.
    void Settle() {
        // One round answers the open requests and lets the routines go on, which may start the
        // next request. Twenty rounds leave room for sequences such as a login followed by a post
        // and a fetch.
        for (int frame = 0; frame < 20; ++frame) {
            FinishRequests();
            RunFrames();
        }
    }

    ScoreRecord Record(int level) const {
        ScoreRecord record;
        record.PrimaryScore = level;
        record.Username = orvane->PlayerName();
        record.Qauid = orvane->PlayerUuid();
        record.Qagid = orvane->InstallUuid();
        record.GameUuid = Testing::FakePlatform::GameId;
        record.CountryCode = "NL";
        // Signed last, when the other fields are in place, since the signature is made from the
        // record. The name and ids come from the account client, so it has to be linked before
        // this is called.
        record.Signature = boards->SignRecord(record, Testing::FakePlatform::SigningKey());
        return record;
    }

    // Must stay above the two clients, whose initializers use it.
    Runner& runner = SceneObject::Create("Runner").AddComponent<Runner>();
    std::shared_ptr<OrvaneController> orvane =
        std::make_shared<OrvaneController>(runner, Testing::FakePlatform::GameId, 21832);
    std::shared_ptr<LeaderboardController> boards = std::make_shared<LeaderboardController>(
        std::make_shared<ComponentRoutines>(runner), "boards", "NL", 100, 300, Testing::FakePlatform::GameId, 21832);
};

TEST_F(OrvaneClientTest, RegistersLinksPostsAScoreAndReadsTheBoards) {
    const std::string bob = platform.AddAccount("Bob", "sesame");
    // The rivals score 100 to 124, all above the 7 that Bob posts, so he ranks 26th. Page 2 starts
    // at rank 21, at 20 records a page, and holds the last six.
    for (int i = 0; i < 25; ++i)
        platform.AddScore("Rival" + std::to_string(i), 100 + i, 0, "NL");

    ASSERT_EQ(Finish(orvane->LinkToPlayerName("Bob", "sesame")), std::nullopt);
    EXPECT_EQ(orvane->PlayerUuid(), bob);
    EXPECT_EQ(platform.Paths(), "/installs /login/accounts /installs/link/" + orvane->InstallUuid() + " ");
    for (const auto& request : server.Requests())
        EXPECT_TRUE(request.target.ends_with("vantor=1")) << request.target;
    EXPECT_EQ(server.Requests("/installs").front().target, "/installs?v=21832&app=0b5e7a52-harbor&vantor=1");
    // The test passes no device id to this client, which takes it from the platform bindings.
    const std::string device = MultiplatformManager::Instance().NativeBindings().UniqueID();
    EXPECT_EQ(Json::Parse(server.Requests("/installs").front().body)["deviceVendorId"].AsString(), device);
    const StoredDictionary stored = Storage::Get(StorageLifecycle::Forever).GetDictionary("orvaneController");
    EXPECT_EQ(stored.Get("installSecret", "").find(orvane->InstallSecret()), std::string::npos);
    EXPECT_EQ(stored.Get("refreshToken2", "").find(orvane->RefreshToken()), std::string::npos);

    std::vector<std::string> sent;
    // A plus or minus in front of the message records success or failure. The list is later
    // compared as a whole, so a second event would show up too.
    boards->ScoreSentEvent.Add(
        [&](bool success, const std::string& message, int) { sent.push_back((success ? "+" : "-") + message); });
    // The boards need a login of their own; the one that linked the name doesn't count for them.
    boards->Login("Bob", "sesame", orvane->InstallUuid());
    Settle();
    ASSERT_TRUE(boards->IsLoggedIn());
    boards->UpdateLeaderboardScore(Record(7));
    Settle();
    EXPECT_EQ(sent, std::vector<std::string>{"+High score sent!"});
    EXPECT_EQ(boards->GobalRank(), 26);
    EXPECT_EQ(boards->Page(), 2);

    boards->StartLeaderboardSync();
    Settle();
    const Leaderboard top = boards->GetGlobalTop();
    ASSERT_EQ(top.Count(), 26);
    EXPECT_EQ(top.Records().back()->Username, "Bob");
    EXPECT_EQ(top.Records().back()->Rank, 26);
    EXPECT_EQ(boards->GetCountryTop().Count(), 26);
    EXPECT_EQ(boards->GetGlobalLocal().Count(), 0); // in the top
    EXPECT_EQ(boards->GetPage(2).FirstRank(), 21);
    EXPECT_EQ(server.Requests("/leaderboards/records").back().body.find("islandReady"), std::string::npos);

    // Its pages are records of its own, saved without votes and read back without ranks.
    const Bytes bytes = *Encoding::FromBase64(StoredValues::DictToString(
        Storage::Get(StorageLifecycle::Game).GetDictionary(LeaderboardController::StorageKey)));
    // Behind the Base64 is a binary form in which type and field names can still be found as text.
    const std::string saved(bytes.begin(), bytes.end());
    EXPECT_NE(saved.find("KestrelEngine.Orvane.LeaderboardEntry,"), std::string::npos);
    EXPECT_EQ(saved.find("Votes"), std::string::npos);
    Storage::SaveAll();
    RestartProcess();
    MTR::RegisterOnlineRecords();
    // This controller gets no routines, since GetPage needs only what is in storage.
    const Leaderboard page = LeaderboardController(nullptr, "boards", "NL", 100, 300, "", 0).GetPage(2);
    ASSERT_EQ(page.Count(), 6);
    EXPECT_EQ(page.FirstRank(), 21);
    // The single ranks are gone, but the page has kept its first rank, so places can still be
    // worked out: Bob at index 5 is 21 + 5 = 26.
    EXPECT_EQ(page.Records()[0]->Rank, 0);
    EXPECT_EQ(page.Records()[5]->Username, "Bob");
}

TEST_F(OrvaneClientTest, LinkingIsSkippedOnlyForTheLinkedNameAndTheLink) {
    platform.AddAccount("Bob", "sesame");
    platform.AddAccount("Cy", "sesame");
    // The warning stands for every link to another name than the stored one, the first too.
    ASSERT_EQ(Finish(orvane->LinkToPlayerName("Bob", "sesame")), std::nullopt);
    EXPECT_EQ(TakeLogged("Relinking to new player name."), 1);
    // Linking again to the linked name succeeds without a second link request.
    ASSERT_EQ(Finish(orvane->LinkToPlayerName("Bob", "sesame")), std::nullopt);
    EXPECT_EQ(server.Requests("/installs/link").size(), 1u);

    ASSERT_EQ(Finish(orvane->LinkToPlayerName("Cy", "sesame")), std::nullopt);
    EXPECT_EQ(TakeLogged("Relinking to new player name."), 1);
    EXPECT_EQ(orvane->PlayerName(), "Cy");
    // Even where the link itself was lost.
    orvane->ClearInstall();
    ASSERT_EQ(Finish(orvane->LinkToPlayerName("Bob", "sesame")), std::nullopt);
    EXPECT_EQ(TakeLogged("Relinking to new player name."), 1);
    ASSERT_EQ(Finish(orvane->LinkToPlayerName("Cy", "sesame")), std::nullopt);
    EXPECT_EQ(TakeLogged("Relinking to new player name."), 1);

    // The name stays after a clear, but the new install is linked to nobody.
    orvane->ClearInstall();
    EXPECT_EQ(orvane->PlayerName(), "Cy");
    EXPECT_FALSE(orvane->IsLinkedToPlayerName());
    ASSERT_EQ(Finish(orvane->LinkToPlayerName("Cy", "sesame")), std::nullopt);
    // Bob, Cy, Bob, Cy and Cy again: one for each successful call that changed the name or
    // followed a clear.
    EXPECT_EQ(server.Requests("/installs/link").size(), 5u);
    EXPECT_TRUE(orvane->IsLinkedToPlayerName());
    EXPECT_EQ(TakeLogged("Relinking"), 0);

    // The link may be skipped for this name, but the password is still checked, and a refusal ends
    // the current login as well.
    const auto failure = Finish(orvane->LinkToPlayerName("Cy", "wrong"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->HttpCode, 401);
    EXPECT_EQ(failure->ErrorCode, 411);
    EXPECT_FALSE(orvane->IsPlayerLoggedIn());
}

TEST_F(OrvaneClientTest, CreatingANameFailsWithTheServersCodesAndTheFirstFailingStep) {
    ASSERT_EQ(Finish(orvane->CreatePlayerName("Ann", "sesame")), std::nullopt);
    // The install registers and logs in before the account is made, and the player logs in after
    // it.
    EXPECT_EQ(platform.Paths(), "/installs /login/accounts /accounts /login/accounts ");
    EXPECT_TRUE(orvane->IsLinkedToPlayerName());
    EXPECT_TRUE(orvane->IsPlayerLoggedIn());

    const auto duplicate = Finish(orvane->CreatePlayerName("Ann", "sesame"));
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(std::string(duplicate->what()), "refused");
    EXPECT_EQ(duplicate->ErrorCode, 401);
    EXPECT_EQ(TakeLogged("Server error(401): refused"), 1);

    orvane->ClearInstall();
    server.On("/login/accounts", {404, R"({"code": 404, "message": "gone", "error": 408})", "application/json"});
    const auto lost = Finish(orvane->CreatePlayerName("Dee", "sesame"));
    // Creation stops at the failed login of the install, so the caller sees that step's codes:
    // "code" ends up in HttpCode and "error" in ErrorCode.
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->HttpCode, 404);
    EXPECT_EQ(lost->ErrorCode, 408);
    EXPECT_EQ(TakeLogged("Install not found (gone). Will create a new one"), 1);

    // An answer without its ids is an error, and the next creation is still sent.
    server.On("/login/accounts", {.body = R"({"token_type": "bearer", "access_token": "t", "expires_in": 60})"});
    server.On("/accounts", {.body = R"({"username": "Dee"})"});
    // The token is passed in by hand, so this creation goes straight to /accounts without a login
    // before it.
    const auto incomplete =
        Finish(orvane->CreatePlayer(AccessToken("t", "", DateTime::UtcNow().AddSeconds(60)), "Dee", "sesame"));
    ASSERT_TRUE(incomplete);
    EXPECT_EQ(std::string(incomplete->what()), "Server returned unexpected json!");
    EXPECT_EQ(TakeLogged("/accounts returned an incomplete answer"), 1);
    server.On("/accounts", {.body = "[]"});
    // Getting another answer from the server shows that the failed creation before it no longer
    // counts as under way.
    EXPECT_TRUE(Finish(orvane->CreatePlayer(AccessToken(), "Dee", "sesame")));
    EXPECT_EQ(TakeLogged("/accounts returned Array but was expecting Object"), 1);

    // A server that echoes the call in its complaint gets neither the token nor the password into the log.
    server.OnRequest("/accounts", [](const auto& request) {
        // The HTTP status is 200 and only the body refuses; the client goes by the code in the
        // body.
        const Json refusal = Json::Object{{"code", 500}, {"message", request.target + " " + request.body}};
        return Reply{200, refusal.ToString(), "application/json"};
    });
    const auto echoed =
        Finish(orvane->CreatePlayer(AccessToken("tok+/&en", "", DateTime::UtcNow()), "Dee", "pass word&"));
    ASSERT_TRUE(echoed);
    const std::string message = echoed->what();
    EXPECT_NE(message.find("/accounts"), std::string::npos);
    // The token and the password hold characters that change when encoded, so the message is
    // searched for raw and encoded spellings alike.
    for (const std::string secret : {"tok+", "tok%2B", "pass word", "pass+word", "pass%20word"})
        EXPECT_EQ(message.find(secret), std::string::npos) << message;
    EXPECT_EQ(TakeLogged("Server error(500): /accounts"), 1);
}

TEST_F(OrvaneClientTest, ACreationUnderWayTurnsAwayASecond) {
    server.On("/accounts", Reply::Hang());
    // The request to /accounts never gets an answer, so the fixture must not wait for it.
    awaitsRequests = false;
    const Task first = orvane->CreatePlayer(AccessToken(), "Ann", "sesame");
    // The client itself turns this call away, and the first task stays open and unharmed.
    const auto second = Finish(orvane->CreatePlayer(AccessToken(), "Bea", "sesame"));
    ASSERT_TRUE(second);
    EXPECT_EQ(std::string(second->what()), "Already busy creating a new Playername!");
    EXPECT_EQ(TakeLogged("Already busy creating one."), 1);
    EXPECT_FALSE(first->IsDone());
}

TEST_F(OrvaneClientTest, ARefusedRefreshLosesTheLoginAndAMissingConnectionKeepsIt) {
    platform.AddAccount("Bob", "sesame");
    ASSERT_EQ(Finish(orvane->LinkToPlayerName("Bob", "sesame")), std::nullopt);
    const std::string refreshToken = orvane->RefreshToken();
    int lost = 0;
    orvane->LoginLostEvent.Add([&] { ++lost; });

    // With one argument the login uses a refresh token, with two a name and password.
    ASSERT_EQ(Finish(orvane->LoginPlayer(refreshToken)), std::nullopt);
    EXPECT_TRUE(orvane->HasPlayerAccessToken());
    // The grant brought a new refresh token, which has replaced the one that was spent.
    EXPECT_NE(orvane->RefreshToken(), refreshToken);

    server.On("/login/accounts", Reply::Drop());
    EXPECT_TRUE(Finish(orvane->LoginPlayer(orvane->RefreshToken())));
    EXPECT_EQ(TakeLogged("No internet?"), 1);
    EXPECT_TRUE(orvane->IsPlayerLoggedIn());
    EXPECT_EQ(lost, 0);

    // A refusal from the server drops both tokens and raises the event once, whereas the dropped
    // connection above left the login alone.
    server.On("/login/accounts", {401, R"({"code": 401, "message": "refused", "error": 400})", "application/json"});
    const auto refused = Finish(orvane->LoginPlayer(orvane->RefreshToken()));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->HttpCode, 401);
    EXPECT_FALSE(orvane->IsPlayerLoggedIn());
    EXPECT_FALSE(orvane->HasPlayerAccessToken());
    EXPECT_EQ(lost, 1);

    // Granted without a new refresh token: logged out in effect, without the lost-login event.
    server.OnRequest("/login/accounts", [](const Testing::LoopbackServer::Request& request) {
        // Both kinds of login use this path. Only the password login is answered with a refresh
        // token, so the refresh that follows leaves the client without one.
        const bool refresh = request.fields.at("grant_type") == "refresh_token";
        return Reply{.body = std::string(R"({"token_type": "bearer", "access_token": "t", "expires_in": 60)") +
                             (refresh ? "}" : R"(, "refresh_token": "r"})")};
    });
    ASSERT_EQ(Finish(orvane->LoginPlayer("Bob", "sesame")), std::nullopt);
    ASSERT_TRUE(orvane->IsPlayerLoggedIn());
    EXPECT_EQ(Finish(orvane->LoginPlayer(orvane->RefreshToken())), std::nullopt);
    EXPECT_TRUE(orvane->HasPlayerAccessToken());
    EXPECT_FALSE(orvane->IsPlayerLoggedIn());
    EXPECT_EQ(lost, 1);
}

TEST_F(OrvaneClientTest, AnswersAreClassifiedByTheirCodeAndKeepNoSecret) {
    struct Case {
        Reply reply;
        int code;
        std::string error;
        int errorCode;
    };
    // A code in the body is a refusal only together with a message, so {"code": 410} alone passes
    // as data with code 200. Text that doesn't open like JSON, leading blanks aside, is reported
    // as a missing connection, and broken JSON as a parse error; 1e999 is too large for a double
    // and ends there too. A failed HTTP status is reported by its status line, not its body. In
    // the last case the whole password that was sent is blanked, so "bad secret s3cr3t" becomes
    // "bad [hidden]".
    const Case cases[] = {
        {{.body = R"({"code": 410, "message": "gone"})"}, 410, "gone", 0},
        {{.body = R"({"code": 410, "message": "gone", "error": 7})"}, 410, "gone", 7},
        {{.body = R"({"code": 410})"}, 200, "", 0},
        {{.body = R"( [1, 2])"}, 200, "", 0},
        {{.body = "hello"}, 0, "no internet :hello", 0},
        {{.body = "{oops"}, 0, "Unable to parse server json.", 0},
        {{.body = R"({"code": 1e999, "message": "m"})"}, 0, "Unable to parse server json.", 0},
        {{500, "sorry"}, 0, "no internet :500 Internal Server Error", 0},
        {Reply::Drop(), 0, "no internet :", 0},
        {{.body = R"({"code": 9, "message": "bad secret s3cr3t"})"}, 9, "bad [hidden]", 0},
    };
    for (const Case& c : cases) {
        server.On("/call", c.reply);
        const auto call = ApiRequest::Post(server.Url("/call"), Json::Object{{"password", "secret s3cr3t"}});
        Await(call);
        const ApiRequest::ApiResponse response = call->Response();
        EXPECT_EQ(response.Code, c.code) << c.reply.body;
        // Only the start is compared, so an empty expectation accepts whatever text there is.
        EXPECT_TRUE(response.Error.starts_with(c.error)) << response.Error;
        EXPECT_EQ(response.ErrorCode, c.errorCode) << c.reply.body;
        // Data is present exactly when the answer was accepted, which the client marks with code
        // 200.
        EXPECT_EQ(response.Data.has_value(), c.code == 200) << c.reply.body;
    }
    const auto get = ApiRequest::Get(server.Url("/call"), "7", "g");
    Await(get);
    EXPECT_EQ(server.Requests("/call").back().target, "/call?v=7&app=g&vantor=1");
    EXPECT_FALSE(AccessToken("", "", DateTime::UtcNow().AddSeconds(86400)).hasExpired());
}

TEST_F(OrvaneClientTest, TheBoardsLogInAgainWithTheStoredTokenAndSendEveryRecord) {
    platform.AddAccount("Bob", "sesame");
    ASSERT_EQ(Finish(orvane->LinkToPlayerName("Bob", "sesame")), std::nullopt);
    boards->Login("Bob", "sesame", orvane->InstallUuid());
    Settle();
    ASSERT_TRUE(boards->HasRefreshToken());

    // After a restart only the refresh token is left, and the post logs in first.
    boards = std::make_shared<LeaderboardController>(std::make_shared<ComponentRoutines>(runner), "boards", "NL", 100,
                                                     300, Testing::FakePlatform::GameId, 21832);
    EXPECT_FALSE(boards->IsLoggedIn());
    // Records go out as they are, signed without a key too; it is the server that turns them away.
    ScoreRecord unsigned_ = Record(3);
    const std::string keyless = boards->SignRecord(unsigned_, "");
    // Base64 turns 32 bytes into 44 characters, so an empty key still gives a signature of full
    // length, only not the one made with the real key.
    EXPECT_EQ(keyless.size(), 44u);
    EXPECT_NE(keyless, unsigned_.Signature);
    // One round posts no signature at all and one the keyless signature. Both reach the server and
    // are refused, hence two requests and two log lines.
    for (const std::string& signature : {std::string(), keyless}) {
        unsigned_.Signature = signature;
        boards->UpdateLeaderboardScore(unsigned_);
        Settle();
    }
    ASSERT_EQ(server.Requests("/leaderboards/records").size(), 2u);
    EXPECT_EQ(Json::Parse(server.Requests("/leaderboards/records").back().body)["signature"].AsString(), keyless);
    EXPECT_EQ(TakeLogged("no internet:"), 2);

    boards->UpdateLeaderboardScore(Record(3));
    Settle();
    EXPECT_EQ(server.Requests("/leaderboards/records").size(), 3u);
    EXPECT_EQ(boards->GobalRank(), 1);
    EXPECT_TRUE(boards->IsLoggedIn());
    EXPECT_EQ(TakeLogged("token+/&") + TakeLogged("refresh-"), 0);

    int lost = 0;
    // The counter is attached to the next controller too, so the total of 1 also shows that
    // logging out by choice raises no event.
    boards->LoginLostEvent.Add([&] { ++lost; });
    boards->LogOut();
    EXPECT_EQ(boards->GobalRank(), 1); // ranks stay
    EXPECT_EQ(boards->Page(), -1);
    boards->Login("Bob", "sesame", orvane->InstallUuid());
    Settle();
    // The password login has just stored a refresh token. Revoking it means that the next
    // controller starts with a token that the server refuses.
    platform.RevokeRefreshTokens();
    boards = std::make_shared<LeaderboardController>(std::make_shared<ComponentRoutines>(runner), "boards", "NL", 100,
                                                     300, Testing::FakePlatform::GameId, 21832);
    boards->LoginLostEvent.Add([&] { ++lost; });
    boards->Login();
    Settle();
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(boards->HasRefreshToken());

    // A board from no cached page starts at the largest rank; an empty page is cached empty and leaves the
    // numbering of the others alone.
    EXPECT_EQ(boards->GetGlobalTop().FirstRank(), INT_MAX);
    // Page 2 is made to answer without records, while page 1 still comes from the platform and
    // holds Bob's score.
    server.On("/leaderboards/boards/" + std::string(Testing::FakePlatform::GameId) + "/2", {.body = "[]"});
    boards->FetchLeaderboard("boards", 1);
    boards->FetchLeaderboard("boards", 2);
    Settle();
    EXPECT_EQ(boards->GetPage(2).Count(), 0);
    EXPECT_EQ(boards->GetPage(2).FirstRank(), 1);
    EXPECT_EQ(boards->GetGlobalTop().FirstRank(), 1);
    // The test never asks the server for page 7, and its first rank is 1 just like that of the
    // empty page.
    EXPECT_EQ(boards->GetPage(7).FirstRank(), 1);

    // A refresh granted without a new refresh token leaves none stored.
    boards->Login("Bob", "sesame", orvane->InstallUuid());
    Settle();
    ASSERT_TRUE(boards->HasRefreshToken());
    boards = std::make_shared<LeaderboardController>(std::make_shared<ComponentRoutines>(runner), "boards", "NL", 100,
                                                     300, Testing::FakePlatform::GameId, 21832);
    server.On("/login/leaderboards",
              {.body = R"({"token_type": "bearer", "access_token": "t", "expires_in": 60, "scope": "read-write"})"});
    // Without arguments the login spends the stored token. The grant is accepted, but it brings no
    // successor, so the spent one is forgotten.
    boards->Login();
    Settle();
    EXPECT_TRUE(boards->IsLoggedIn());
    EXPECT_FALSE(boards->HasRefreshToken());
}

TEST_F(OrvaneClientTest, ACallbackLoginOfAKindRunsOneAtATimeAndLogsNoCredential) {
    platform.AddAccount("Bob", "sesame");
    const auto routines = std::make_shared<ComponentRoutines>(runner);
    const auto http = std::make_shared<HttpController>(routines);
    const auto oauth = std::make_shared<OAuthController>();
    oauth->OAuthResource = "accounts";
    // Called before SetControllers, so it only logs the problem. The request count further down
    // confirms that nothing was sent.
    oauth->LoginPlayer("Bob", "sesame", "read-write");
    EXPECT_EQ(TakeLogged("Http controller of oAuth"), 1);
    oauth->SetControllers(http, Testing::FakePlatform::GameId, 21832);

    std::vector<std::string> events;
    oauth->PlayerLoginEvent.Add(
        [&](const std::shared_ptr<AccessToken>& token, const std::string& refresh, const std::string& label) {
            // A login is marked ok only if its access token is still valid and a refresh token
            // came with it.
            events.push_back(label + (token->hasExpired() || refresh.empty() ? " bad" : " ok"));
        });
    oauth->PlayerLoginFailedEvent.Add([&](int code, const std::string& message, const std::string& label) {
        events.push_back(label + " " + std::to_string(code) + " " + message);
    });
    oauth->LoginPlayer("Bob", "sesame", "read-write");
    // Started while the first login is open, so it is dropped without a request or an event; the
    // same call after Settle goes through. Three calls therefore make two requests and two events.
    oauth->LoginPlayer("Bob", "wrong", "read-write");
    Settle();
    oauth->LoginPlayer("Bob", "wrong", "read-write");
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"password ok", "password 401 refused"}));
    EXPECT_EQ(server.Requests("/login/accounts").size(), 2u);
    // This layer puts vantor first in the query, whereas the task-based client puts it last.
    EXPECT_EQ(server.Requests("/login/accounts").front().target,
              "/login/accounts?vantor=1&app=0b5e7a52-harbor&v=21832");

    server.On("/login/accounts", {500, "sorry"});
    // Both callbacks may be null. In the log line checked below, the token's value and the whole
    // form body are left blank.
    http->Post(server.Url("/login/accounts?access_token=tok3n&x=1"), "grant_type=password&password=sesame", {}, nullptr,
               nullptr);
    Settle();
    EXPECT_EQ(TakeLogged("access_token=&x=1\nSending: \nHttp error: 500"), 1);

    ApiController api(http, Testing::FakePlatform::GameId, 21832);
    std::string failure;
    // The failure callback gets 0 as the code and the HTTP status line as the message, so the 401
    // appears only in the text.
    api.ApiPost(server.Url("/accounts"), Json::Object{{"username", "Bob"}}, nullptr,
                [&](int code, const std::string& message) { failure = std::to_string(code) + " " + message; });
    Settle();
    EXPECT_EQ(failure, "0 401 Unauthorized"); // no token, so the server turns it away
}

} // namespace
} // namespace KestrelEngine::Orvane
