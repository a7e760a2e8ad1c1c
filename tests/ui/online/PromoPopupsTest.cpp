/*
 * Checks which games are offered in the list of other games and when a promotion opens by itself.
 * A loopback server supplies three games that share one picture, and the tests replace the
 * desktop's bindings so that only one game counts as installed. Opening a game merely records its
 * id, which is what the tests compare.
 */
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "support/LoopbackServer.h"
#include "ui/promo/OtherGamesPopupState.h"
#include "ui/promo/PromoPopupState.h"
#include "ui/screens/ScreenTest.h"

#include <gmock/gmock.h>

namespace MTR {
namespace {

class PromoPopupsTest : public Testing::ScreenTest {
protected:
    void SetUp() override {
        // The image goes through a file so that the server can deliver real PNG bytes. Replies and
        // address are ready before the base set-up runs.
        const auto file = folder.Path() / "picture.png";
        Image(400, 300, 0xff3060c0).SavePng(file);
        server.On("/picture", {.body = *Files::ReadText(file)});
        const std::string picture = server.Url("/picture");
        Json::Array games;
        for (const std::string name : {"Farm", "Installed", "Railway"})
            games.push_back(Json::Object{
                {"appId", name}, {"displayName", name}, {"appIconUrl", picture}, {"largeImageUrl", picture}});
        server.On("/googleplay/", {.body = Json(games).ToString()});
        Settings::Override("promoUrl", server.Url());
        ScreenTest::SetUp();
    }

    /// The desktop's bindings call every game installed.
    void UseDeviceWithOneGame(OrvaneGames& games) {
        // The first callback stands in for opening a game and the second decides what is
        // installed. Both the popup and the promotion must then leave out "Installed".
        games.Initialise(
            "self", [this](const std::string& app, const std::string&, const std::string&) { opened.push_back(app); },
            [](const std::string& app) { return app == "Installed"; }, 480);
    }

    Testing::LoopbackServer server;
    std::vector<std::string> opened;
};

TEST_F(PromoPopupsTest, TheListIsEmptyOnThisPlatformAndElsewhereOffersWhatIsNotInstalled) {
    auto& popup = Open<OtherGamesPopupState>();
    EXPECT_TRUE(game->Shows("no new games"));

    UseDeviceWithOneGame(*popup.qrGames);
    // The popup was filled under the desktop's bindings, so the list has to be requested again
    // after they change.
    popup.qrGames->GetMoreGamesList(true, {&popup, &OtherGamesPopupState::PopulateGrid}, false);
    Settle();
    EXPECT_FALSE(game->Shows("no new games"));
    EXPECT_FALSE(game->Shows("Installed"));
    // With the installed game left out, Farm and Railway remain, and the second cell is Railway.
    Tap("02/DownloadButton");
    EXPECT_THAT(opened, testing::ElementsAre("Railway"));
    EXPECT_EQ(Current(), "OtherGamesPopupState");
}

TEST_F(PromoPopupsTest, APromotionWaitsForTheFirstMinuteAndLevelEightAndThenForAnHour) {
    auto& popup = *Popups().fsm->GetState<PromoPopupState>();
    UseDeviceWithOneGame(*popup.qrGames);
    popup.PreloadPromo();
    // Runs the whole time in quarter-second steps and looks at the state only at the end, so it
    // does not stop when the popup opens.
    const auto opensWithin = [&](double seconds) {
        game->Wait(seconds, 0.25);
        return Current() == "PromoPopupState";
    };

    City().SetLevel(8);
    // Level 8 alone is not enough after 50 seconds. The next 20 seconds pass the minute at level
    // 7, which is not enough either, and only both together open the popup.
    EXPECT_FALSE(opensWithin(50));
    City().SetLevel(7);
    EXPECT_FALSE(opensWithin(20));
    City().SetLevel(8);
    ASSERT_TRUE(opensWithin(6));
    Tap("PromoPopup/Window/Picture");
    Tap("PromoPopup/Window/CloseButton");
    EXPECT_FALSE(opensWithin(10));

    // Ten seconds after closing nothing opens, but an hour later it does.
    game->Skip(3600);
    ASSERT_TRUE(opensWithin(6));
    Tap("PromoPopup/Window/Picture");
    // The second promotion offers the other game. Which one comes first is left open.
    EXPECT_THAT(opened, testing::UnorderedElementsAre("Farm", "Railway"));
}

} // namespace
} // namespace MTR
