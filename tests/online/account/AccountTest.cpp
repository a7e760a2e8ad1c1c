/*
 * Checks the account client against a loopback server: what it sends, which error a bad answer
 * becomes and what it keeps afterwards. Create and Link wait for the answer and return its error,
 * with nullopt for success. Tests script single paths of the server to misbehave, then read the
 * requests, the stored values and the log. A successful Create leaves the client registered,
 * linked and logged in, and several tests start from there.
 */
#include "core/storage/StoredValue.h"
#include "online/PlatformTest.h"

namespace Kestrel::Cloud {
namespace {

using enum PlayernameErrors;

class AccountTest : public PlatformTest {
protected:
    std::optional<PlayernameErrors> Create(const std::string& name = "Ann") {
        return Await(account->CreatePlayerName(name, "sesame"))->Error();
    }
    std::optional<PlayernameErrors> Link(const std::string& name, const std::string& password = "sesame") {
        return Await(account->LinkToPlayerName(name, password))->Error();
    }
};

TEST_F(AccountTest, NamesAndPasswordsAreMeasuredInSixteenBitUnits) {
    // The emoji takes two UTF-16 units, so "a😀" reaches the minimum of 3, while the two Chinese
    // characters below take one each and fall short. The alphabet up to y has 25 letters, which is
    // allowed; up to z it has 26, which is not.
    for (const std::string name : {"abc", "a😀", "abcdefghijklmnopqrstuvwxy"})
        EXPECT_TRUE(account->IsValidPlayername(name)) << name;
    for (const std::string name : {"ab", "港湾", "ab(c", "abc]", "abcdefghijklmnopqrstuvwxyz"})
        EXPECT_FALSE(account->IsValidPlayername(name)) << name;
    EXPECT_FALSE(account->IsValidPassword("1234"));
    EXPECT_TRUE(account->IsValidPassword("12345"));
}

TEST_F(AccountTest, CreatingANameRegistersAndLogsInAndKeepsTheSecretsEncrypted) {
    EXPECT_EQ(Create(), std::nullopt);
    EXPECT_EQ(platform.Paths(), "/installs /login/accounts /accounts /login/accounts ");
    EXPECT_EQ(Create(), DuplicatePlayername);
    // The first creation took four requests, so the refused one added a single request: the
    // install and its token were used again.
    EXPECT_EQ(server.Requests().size(), 5u);

    const StoredDictionary stored = Storage::Get(StorageLifecycle::Forever).GetDictionary("playernameController");
    EXPECT_EQ(stored.Get("installSecret", "").find(account->InstallSecret()), std::string::npos);
    EXPECT_EQ(stored.Get("refreshToken", "").find(account->RefreshToken()), std::string::npos);

    // Connect builds a new client, which can know the name and get a token only from what was
    // saved before the restart.
    Storage::SaveAll();
    RestartProcess();
    Connect();
    EXPECT_EQ(account->PlayerName(), "Ann");
    EXPECT_FALSE(Await(account->RequestPlayerAccessToken("friends"))->Result()->HasExpired());
}

TEST_F(AccountTest, LinkingChecksThePasswordAndIsSentOnlyForAnotherName) {
    const std::string bob = platform.AddAccount("Bob", "sesame");
    ASSERT_EQ(Create(), std::nullopt);
    EXPECT_EQ(Link("Nobody"), PlayernameNotFound);
    EXPECT_EQ(Link("Bob", "wrong"), IncorrectPassword);
    // Ann is the linked name already, so the login is checked but no link request goes out.
    EXPECT_EQ(Link("Ann"), std::nullopt);
    EXPECT_EQ(platform.Paths("/installs/link"), "");
    EXPECT_EQ(Link("Bob"), std::nullopt);
    EXPECT_EQ(account->PlayerUuid(), bob);
    EXPECT_EQ(TakeLogged("Relinking to new player name."), 1);
}

TEST_F(AccountTest, AFailedOrIncompleteRegistrationIsAnError) {
    for (const std::string body : {"[]", R"({"qagId": "i"})", R"({"secret": "s"})", "rubbish"}) {
        server.On("/installs", {.body = body});
        EXPECT_EQ(Create(), GeneralError) << body;
        EXPECT_FALSE(account->IsInstallRegistered());
    }
    EXPECT_EQ(TakeLogged("/installs returned Array but was expecting Object"), 1);
    // Two objects that each lack a field count as incomplete and "rubbish" as invalid, which makes
    // 2 + 1 = 3.
    EXPECT_EQ(TakeLogged("incomplete answer") + TakeLogged("invalid json"), 3);

    server.On("/installs", Testing::LoopbackServer::Reply::Drop());
    const auto registration = account->RegisterInstall();
    // A second call while the first is open returns the same request instead of sending another.
    EXPECT_EQ(account->RegisterInstall(), registration);
    EXPECT_EQ(Await(registration)->Error(), NoInternet);
}

TEST_F(AccountTest, AnAccountWithoutItsIdIsAnErrorAndNoSecretReachesTheLog) {
    server.On("/accounts", {.body = R"({"username": "Ann"})"});
    EXPECT_EQ(Create(), GeneralError);
    EXPECT_FALSE(account->IsLinkedToPlayerName());
    EXPECT_EQ(TakeLogged("/accounts returned an incomplete answer"), 1);

    server.OnRequest("/accounts", [](const auto& request) {
        return Testing::LoopbackServer::Reply{500, "Cannot POST " + request.target + " " + request.body};
    });
    EXPECT_EQ(Create(), GeneralError);
    // TakeLogged removes what it finds, so the secrets are looked for before the line that could
    // hold them is taken.
    EXPECT_EQ(TakeLogged("sesame") + TakeLogged("token%2B"), 0);
    EXPECT_EQ(TakeLogged("Cannot POST /accounts?access_token=[hidden]"), 1);
}

TEST_F(AccountTest, OnlyARefusedRefreshTokenEndsTheLogin) {
    // Without a refresh token the error is there at once, with nothing to await.
    EXPECT_EQ(account->RequestPlayerAccessToken("friends")->Error(), LostValidRefreshToken);
    ASSERT_EQ(Create(), std::nullopt);
    const auto token = Await(account->RequestPlayerAccessToken("friends"))->Result();

    server.On("/login/messages", Testing::LoopbackServer::Reply::Drop());
    // A dropped connection says nothing about the refresh token, so the login survives it.
    EXPECT_EQ(Await(account->RequestPlayerAccessToken("messages"))->Error(), NoInternet);
    EXPECT_TRUE(account->IsPlayerLoggedIn());

    int logouts = 0;
    account->LogoutEvent.Add([&] { ++logouts; });
    platform.RevokeRefreshTokens();
    EXPECT_EQ(Await(account->RequestPlayerAccessToken("friends"))->Error(), LostValidRefreshToken);
    EXPECT_EQ(logouts, 1);
    // The token handed out earlier expires along with the login, but the link to the name outlives
    // both.
    EXPECT_TRUE(token->HasExpired() && !account->IsPlayerLoggedIn() && account->IsLinkedToPlayerName());
}

TEST_F(AccountTest, AGrantWithoutARefreshTokenLeavesNoneToAskWithNext) {
    ASSERT_EQ(Create(), std::nullopt);
    server.On("/login/messages", {.body = R"({"token_type": "bearer", "access_token": "t", "expires_in": 60})"});
    const auto granted = Await(account->RequestPlayerAccessToken("messages"));
    ASSERT_FALSE(granted->Error());
    EXPECT_EQ(granted->Result()->Token(), "t");
    EXPECT_FALSE(account->IsPlayerLoggedIn());
    EXPECT_EQ(account->RequestPlayerAccessToken("friends")->Error(), LostValidRefreshToken);
    EXPECT_TRUE(server.Requests("/login/friends").empty());
}

TEST_F(AccountTest, AGrantAnsweredAfterALogoutDoesNotLogThePlayerInAgain) {
    ASSERT_EQ(Create(), std::nullopt);
    const auto request = account->RequestPlayerAccessToken("friends");
    // The logout happens while the grant is under way, so the late answer is turned into a lost
    // login instead of being stored.
    account->LogOutPlayer();
    EXPECT_EQ(Await(request)->Error(), LostValidRefreshToken);
    EXPECT_FALSE(account->IsPlayerLoggedIn());
}

} // namespace
} // namespace Kestrel::Cloud
