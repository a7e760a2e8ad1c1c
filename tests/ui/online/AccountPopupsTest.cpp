/*
 * Plays through accounts and leaderboards by tapping and typing in the running game, while a fake
 * platform answers its requests. The platform belongs to the fixture and outlives a restart of the
 * game, so accounts, scores and recorded requests carry over from one install to the next. Tests
 * set up server data or replies first, act through the popups, then check both the visible text
 * and the requests received.
 */
#include "engine/base/Settings.h"
#include "online/social/MTROrvaneServices.h"
#include "support/FakePlatform.h"
#include "ui/screens/ScreenTest.h"
#include "ui/social/LeaderboardsPopupState.h"
#include "ui/social/LeaderboardsPopupView.h"

#include <climits>

namespace MTR {
namespace {

using Reply = Testing::LoopbackServer::Reply;

constexpr char ScorePath[] = "/leaderboards/records";

class AccountPopupsTest : public Testing::ScreenTest {
protected:
    // Tests also call this by hand after Restart, so both steps must bear being run more than once
    // in a test.
    void SetUp() override {
        platform.Configure();
        ScreenTest::SetUp();
    }

    // The folders are deleted after the restart and before the new set-up, so the game comes up
    // without its saved data and configuration but meets the same server.
    void StartSecondInstall() {
        Restart();
        for (const char* name : {"data", "config"})
            std::filesystem::remove_all(folder.Path() / name);
        SetUp();
    }

    void OpenYou() {
        Tap("SocialButton");
        Tap("YouButton");
    }

    // Typing adds to what a field already holds, so an empty argument leaves that field's text as
    // it was.
    void Fill(const std::string& name, const std::string& password) {
        game->Tap("NameField");
        game->Type(name);
        game->Tap("PasswordField");
        game->Type(password);
    }

    void LogIn() {
        platform.AddAccount("Marina", "secret");
        OpenYou();
        Fill("Marina", "secret");
        Tap("LoginButton");
    }

    /// Past the city's first score, and then past the next refresh of the boards.
    void WaitForRanking() { game->Wait(920, 1.0 / 3); }

    // The cast to a reference throws std::bad_cast if the state holds a different view. The
    // reference should be fetched again after a restart.
    static LeaderboardsPopupView& Boards() {
        return dynamic_cast<LeaderboardsPopupView&>(*Popups().fsm->GetState<LeaderboardsPopupState>()->View);
    }

    Testing::FakePlatform platform;
};

TEST_F(AccountPopupsTest, ANameIsCreatedAndThenLinkedFromASecondInstall) {
    OpenYou();
    Tap("NewNameButton");
    Fill("Marina", "1234");
    Tap("TermsCheckbox");
    // Four characters are too few for a password even with the terms accepted. The next Fill adds
    // "5" to make "12345", which is enough and must not be readable on screen.
    EXPECT_FALSE(game->CanTap("CreateButton"));
    Fill("", "5");
    EXPECT_FALSE(game->Shows("12345"));
    Tap("CreateButton");
    EXPECT_EQ(Current(), "HUDState");
    EXPECT_TRUE(MTROrvaneServices::Instance()->IsLogedInAndLinked());

    StartSecondInstall();
    OpenYou();
    Tap("NewNameButton");
    Fill("Marina", "another");
    EXPECT_FALSE(game->CanTap("CreateButton")) << "the terms are not accepted";
    Tap("TermsCheckbox");
    Tap("CreateButton");
    EXPECT_TRUE(game->Shows("name is taken"));
    DismissPopups();

    OpenYou();
    Fill("Marina", "wrong password");
    Tap("LoginButton");
    EXPECT_TRUE(game->Shows("not valid"));
    DismissPopups();

    // The name is still there, and the password is not.
    OpenYou();
    Fill("", "12345");
    // Enter submits the form just as the login button does.
    game->Press(Key::Enter);
    Settle();
    // The server has recorded requests from both installs, so this also shows that neither
    // creating the name nor the refused login sent a link request.
    EXPECT_EQ(platform.server.Requests("/installs/link/").size(), 1u);
    OpenYou();
    EXPECT_TRUE(game->Shows("Marina"));
    Tap("RedButton");
    EXPECT_FALSE(MTROrvaneServices::Instance()->IsLogedInAndLinked());
}

TEST_F(AccountPopupsTest, AScoreIsPostedAndTheBoardsShowTheTopAndTheNeighbours) {
    // The rivals score from 200 down to 71, and later the player is ranked 131st, behind all 130
    // of them.
    for (int rival = 0; rival < 130; ++rival)
        platform.AddScore("Rival " + std::to_string(rival), 200 - rival, 1000, "zz");
    LogIn();
    // Before the first refresh the top board holds the player alone, whom the server has not ranked yet.
    Tap("LeaderboardsButton");
    ASSERT_EQ(Boards().ItemCount(), 1);
    EXPECT_TRUE(game->Shows("Marina"));
    const std::vector<std::string> texts = game->VisibleTexts();
    // An unranked player gets a question mark. Neither a first place nor the largest int may
    // appear as the rank.
    EXPECT_EQ(std::ranges::count(texts, "?"), 1);
    EXPECT_EQ(std::ranges::count(texts, "1."), 0);
    EXPECT_FALSE(game->Shows(std::to_string(INT_MAX)));
    DismissPopups();

    game->Wait(15);
    Tap("LeaderboardsButton");
    EXPECT_TRUE(game->Shows("still being worked out"));
    // The top hundred are followed by two more rows while the rank is unknown. The player's "?" is
    // looked for after scrolling to the end, since a recycling list has items only near the
    // visible part.
    EXPECT_EQ(Boards().ItemCount(), 100 + 2);
    Boards().recyclerView->SetScrollPosition(1);
    Settle();
    EXPECT_TRUE(game->Shows("?"));
    DismissPopups();

    WaitForRanking();
    DismissPopups();
    // One post in all is expected, however long the wait was.
    EXPECT_EQ(platform.server.Requests(ScorePath).size(), 1u);
    Tap("LeaderboardsButton");
    EXPECT_TRUE(game->Shows("Rival 0"));
    EXPECT_FALSE(game->Shows("still being worked out"));
    // With a known rank, six rows follow the top hundred instead of two, and the player is found
    // at the end as 131.
    EXPECT_EQ(Boards().ItemCount(), 100 + 1 + 5);
    Boards().recyclerView->SetScrollPosition(1);
    Settle();
    EXPECT_TRUE(game->Shows("131."));
    EXPECT_TRUE(game->Shows("Marina"));

    Tap("CountryTab");
    // The rivals were added under "zz" and none of them counts here, which leaves the player
    // alone.
    EXPECT_EQ(Boards().ItemCount(), 1);
    EXPECT_TRUE(game->Shows("Marina"));
    DismissPopups();
    Tap("LeaderboardsButton");
    // Reopening starts on the first board again, not on the tab that was left open.
    EXPECT_TRUE(game->Shows("Rival 0"));
    EXPECT_TRUE(game->CanTap("CountryTab"));
}

TEST_F(AccountPopupsTest, NoScoreIsPostedWithoutALoginOrWithoutTheSigningConstants) {
    MTROrvaneServices& social = *MTROrvaneServices::Instance();
    // The two conditions are tried separately: first without a login, then logged in but with the
    // setting overridden. The final check on the requests covers both calls.
    social.UpdateScore(1, 2, 3, 0);
    Tap("LeaderboardsButton");
    Tap("Footer");
    EXPECT_EQ(Current(), "QRPLoginPopupState");
    DismissPopups();

    LogIn();
    Settings::Override("signingKeyText", "");
    social.UpdateScore(1, 2, 3, 0);
    Settle();
    EXPECT_TRUE(platform.server.Requests(ScorePath).empty());
}

TEST_F(AccountPopupsTest, AHostileBoardIsShownHarmlesslyAndSurvivesARestart) {
    // The name mixes markup, a format placeholder and 20,000 wide letters, and the numbers exceed
    // the range of any integer type. The board below also contains a bare 7 where an object is
    // expected.
    const Json extreme = Json::Object{{"username", "[b]{0}" + std::string(20000, 'W')},
                                      {"gameRank", 1e300},
                                      {"primaryScore", 1e300},
                                      {"secondaryScore", -1e300},
                                      {"tertiaryScore", 1e300}};
    platform.server.On("/leaderboards/boards/", {.body = Json(Json::Array{extreme, extreme, 7}).ToString()});
    game->Wait(16);

    // Unlike StartSecondInstall this keeps the folders, so the new run starts with whatever the
    // first one saved.
    Restart();
    SetUp();
    Tap("LeaderboardsButton");
    // Markup and placeholder must appear literally, as typed characters.
    EXPECT_TRUE(game->Shows("[b]{0}WWW"));
    game->Shot(folder.Path() / "boards.png");
}

TEST_F(AccountPopupsTest, ThePopupCanBeClosedWhileTheAccountServerHangs) {
    platform.server.On("/login/", Reply::Hang());
    // The login request never gets an answer, so the host must not wait for outstanding requests.
    // The login button stays blocked meanwhile, but closing has to work.
    game->Host().waitsForRequests = false;
    LogIn();
    EXPECT_FALSE(game->CanTap("LoginButton"));
    Tap("LoginPopup/Window/CloseButton");
    EXPECT_EQ(Current(), "HUDState");
}

} // namespace
} // namespace MTR
