/*
 * Exercises the social menu and the redeeming of gift codes, first with no server configured and
 * then against a loopback server. A test that needs the server calls Connect and registers its
 * replies before opening a popup. The code then travels from the input field to the action
 * address, and the reply becomes a reward, an explanation or nothing. Balances are noted
 * beforehand and compared as differences.
 */
#include "engine/base/Settings.h"
#include "online/web/MTRWebService.h"
#include "support/LoopbackServer.h"
#include "ui/screens/ScreenTest.h"
#include "ui/social/SocialPopupState.h"

namespace MTR {
namespace {

using Reply = Testing::LoopbackServer::Reply;

constexpr char ActionPath[] = "/mtr2-google/api.php";

class SocialPopupsTest : public Testing::ScreenTest {
protected:
    // Until this is called the game's API address does not point to the local server, which the
    // first test relies on.
    void Connect() { Settings::Override("gameApiUrl", server.Url()); }

    void OpenFromMenu(const std::string& button) {
        Tap("SocialButton");
        Tap(button);
    }

    void TypeCode(const std::string& code) {
        game->Tap("CodeField");
        game->Type(code);
    }

    Testing::LoopbackServer server;
};

TEST_F(SocialPopupsTest, WithoutServersEveryScreenSaysSoAtOnceAndNoErrorIsLogged) {
    OpenFromMenu("HelpButton");
    // Comparing the whole list also proves that the help page was opened only once.
    EXPECT_EQ(openedAddresses, std::vector{Settings::GetString("links.help")});
    EXPECT_TRUE(game->Shows("Cannot connect"));
    DismissPopups();
    for (const char* button : {"YouButton", "GiftsButton", "MoreGamesButton"}) {
        OpenFromMenu(button);
        EXPECT_NE(Current(), "OrvaneMenuPopupState");
        EXPECT_TRUE(game->Shows("Cannot connect")) << button;
        DismissPopups();
    }
    Tap("LeaderboardsButton");
    EXPECT_TRUE(game->Shows("Cannot connect"));
    DismissPopups();

    OpenFromMenu("GiftsButton");
    TypeCode("GIFT");
    Tap("RedeemButton");
    EXPECT_TRUE(game->Shows("Please try your code again later"));
    DismissPopups();

    OpenFromMenu("YouButton");
    game->Tap("LoginPopup/Window/Well/NameField");
    game->Type("Marina");
    game->Tap("LoginPopup/Window/Well/PasswordField");
    game->Type("secret");
    Tap("LoginButton");
    EXPECT_TRUE(game->Shows("Please try again later"));

    // Past the first pull, the first refresh of the boards and the first score.
    game->Wait(40, 0.25);
}

TEST_F(SocialPopupsTest, TheGiftsPopupFetchesTheFriendCodeAndPaysOutACode) {
    Connect();
    server.On("/mtr2-google/userprops.php", {.body = "userKey=[b]K7{0}"});
    // The reply pairs a letter with an amount: C100 adds 100 cash and G5 adds 5 gold.
    server.On(ActionPath, {.body = "C100,G5"});
    const Decimal cash = Owned("Cash"), gold = Owned("Gold");

    Open<SocialPopupState>();
    EXPECT_TRUE(game->Shows("Your friend code: [b]K7{0}"));
    TypeCode("  ");
    Tap("RedeemButton");
    // A code made only of blanks must not reach the server.
    EXPECT_TRUE(server.Requests(ActionPath).empty());
    TypeCode("A&B ");
    Tap("RedeemButton");

    // The fields are copied because operator[] needs a mutable map and inserts missing keys. That
    // is why the absence of "island" is tested with contains instead. If no request arrived, at(0)
    // throws rather than reading past the end.
    auto form = server.Requests(ActionPath).at(0).fields;
    EXPECT_EQ(form["action"], "redeemcode_extended");
    // The ampersand survives the form encoding as part of the value, and the blanks around the
    // code are gone.
    EXPECT_EQ(form["code"], "A&B");
    EXPECT_FALSE(form.contains("island"));
    EXPECT_EQ(Current(), "ReceiveRewardPopupState");
    DismissPopups();
    EXPECT_EQ(Owned("Cash"), cash + 100);
    EXPECT_EQ(Owned("Gold"), gold + 5);
}

TEST_F(SocialPopupsTest, ARefusedCodeIsExplainedAndRubbishLeavesThePopupUsable) {
    // Pairs a reply with text that must be visible afterwards. "Redeem" marks replies that cannot
    // be read as a reward, an unknown letter and a megabyte of C, after which the input simply
    // stays in place. The last case drops the connection instead of answering.
    const std::pair<Reply, const char*> cases[] = {
        {{.body = "FRIENDCODE_ALREADY_USED"}, "already used this friend code"},
        {{.body = "FRIENDCODE_LIMIT_REACHED"}, "any more friend codes"},
        {{.body = "GIFTCODE_ALREADY_USED"}, "already used this gift code"},
        {{.body = "GIFTCODE_EXPIRED"}, "has expired"},
        {{.body = "UNKNOWN_CODE"}, "do not know this code"},
        {{.body = "D10"}, "Redeem"},
        {{.body = std::string(1 << 20, 'C')}, "Redeem"},
        {Reply::Drop(), "Cannot connect"},
    };
    Connect();
    server.On("/", Reply{});
    // Taken once before the loop, so the final comparison covers all the replies together.
    const Currencies balance = City().Balance();
    for (const auto& [reply, message] : cases) {
        server.On(ActionPath, reply);
        Open<SocialPopupState>();
        TypeCode("X");
        Tap("RedeemButton");
        EXPECT_TRUE(game->Shows(message)) << message;
        // Only the unreadable replies leave the button ready for another try, while an explanation
        // takes its place. Building a std::string makes this compare the text and not two
        // pointers.
        EXPECT_EQ(game->CanTap("RedeemButton"), message == std::string("Redeem")) << message;
        DismissPopups();
    }
    EXPECT_EQ(TakeLogged("Redeem code error"), 1);
    EXPECT_EQ(City().Balance(), balance);
}

TEST_F(SocialPopupsTest, ClosingDuringARedeemStillPaysAndLeavesTheInputUsable) {
    Connect();
    server.On(ActionPath, {.body = "G5"});
    const Decimal gold = Owned("Gold");

    // Calling RedeemCode directly and closing before Settle means the reply is handled after the
    // popup has gone. The gold must still arrive, with the player left on the HUD.
    Open<SocialPopupState>().RedeemCode("FIRST");
    Popups().CloseRecursive();
    Settle();
    EXPECT_EQ(Current(), "HUDState");
    EXPECT_EQ(Owned("Gold"), gold + 5);

    Open<SocialPopupState>();
    TypeCode("SECOND");
    Tap("RedeemButton");
    // back() picks the newest request, which shows that the reopened popup accepts and sends
    // another code.
    EXPECT_EQ(server.Requests(ActionPath).back().fields["code"], "SECOND");
}

} // namespace
} // namespace MTR
