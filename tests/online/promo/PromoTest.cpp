/*
 * Tests the promotion of other games against a loopback HTTP server: the list download and its
 * cache, filtering, icons, the weighted draw, the rest after a game is shown, and the popup timer.
 * The fixture points the promoUrl setting at that server before it initialises the component under
 * test. Tests set an answer with Serve and then ask through MoreGames or Promotion, which run
 * frames until the callback has delivered. Time is moved by hand, so a test that serves a second
 * list must first let the cached one go stale.
 */
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/render/Texture.h"
#include "online/promo/CachedWeb.h"
#include "online/promo/OrvaneGames.h"
#include "online/promo/OrvaneGamesPopupScheduler.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace MTR {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double Day = 86400;

class PromoTest : public Testing::EngineTest {
protected:
    PromoTest() {
        server.On("/picture", {.body = Png(8)});
        Connect();
    }

    // Kept apart from the constructor because a test calls it again after a simulated restart, to
    // build a new component on the same server. The last argument of Initialise, 480, is the rest
    // interval in minutes.
    void Connect() {
        Settings::Override("promoUrl", server.Url());
        games = SceneObject::Create("Games").AddComponent<OrvaneGames>();
        const auto open = [this](const std::string& app, const std::string&, const std::string& link) {
            opened = app + link;
        };
        games->Initialise(
            "self", open, [](const std::string& app) { return app.starts_with("installed"); }, 480);
    }

    std::string Png(int side) {
        const auto file = folder.Path() / "picture.png";
        Image(side, side, 0xff3060c0).SavePng(file);
        return *Files::ReadText(file);
    }

    Json Game(const std::string& id, int factor, std::string picture = {}) {
        if (picture.empty())
            picture = server.Url("/picture");
        return Json::Object{{"appId", id}, {"factor", factor}, {"appIconUrl", picture}, {"largeImageUrl", picture}};
    }

    void Serve(const Json::Array& list) { server.On("/googleplay/", {.body = Json(list).ToString()}); }

    // The optional is taken by reference, so a value that the callback writes between two frames
    // ends the loop. After 200 frames without one, value() throws and the test fails instead of
    // hanging.
    template <class T>
    T Await(const std::optional<T>& answer) {
        for (int frame = 0; frame < 200 && !answer; ++frame)
            RunFrames();
        return answer.value();
    }

    OrvaneGameList MoreGames(bool includeInstalled, bool icons) {
        std::optional<OrvaneGameList> answer;
        games->GetMoreGamesList(
            includeInstalled, [&](const OrvaneGameList& list) { answer = list; }, icons);
        return Await(answer);
    }

    // The outer optional tells "not answered yet" from "answered with null". A null game is a
    // valid answer and means that none can be promoted now.
    std::shared_ptr<OrvaneGame> Promotion() {
        std::optional<std::shared_ptr<OrvaneGame>> answer;
        games->GetPromoItem([&](std::shared_ptr<OrvaneGame> game) { answer = game; });
        return Await(answer);
    }

    static std::vector<std::string> Ids(const OrvaneGameList& list) {
        std::vector<std::string> ids;
        for (const auto& game : list)
            ids.push_back(game->appId);
        return ids;
    }

    Testing::LoopbackServer server;
    Ref<OrvaneGames> games;
    std::string opened;
};

TEST_F(PromoTest, OnlyAListWithIconsIsFilteredAndSortedAndNoneHoldsThisGame) {
    Serve({Game("installed", 9), Game("low", 1), Game("self", 7), Game("high", 5)});

    // Without icons the list keeps the server's order and even the installed game, although
    // installed ones were not asked for. Only this game's own id, "self", is taken out.
    EXPECT_THAT(Ids(MoreGames(false, false)), ElementsAre("installed", "low", "high"));
    // With icons, higher factors come first, but installed games go last: factor 9 ends up behind
    // factor 1.
    EXPECT_THAT(Ids(MoreGames(true, true)), ElementsAre("high", "low", "installed"));
    const OrvaneGameList list = MoreGames(false, true);
    ASSERT_THAT(Ids(list), ElementsAre("high", "low"));
    EXPECT_EQ(list[0]->AppIcon->Width(), 8);

    list[0]->OpenInAppStore();
    // The referrer is a single query value, so its inner = and & are escaped as %3D and %26.
    // Unescaped, the store would read utm_medium as a parameter of its own.
    EXPECT_EQ(opened,
              "high&referrer=utm_source%3Dself%26utm_medium%3Dorvane_moregames%26utm_campaign%3Dorvane_moregames");
    // Three lists were asked for and one request was sent, so both kinds of list are served from
    // the same cached answer.
    ASSERT_EQ(server.Requests("/googleplay/").size(), 1u);
    EXPECT_EQ(server.Requests("/googleplay/")[0].target, "/googleplay/more_games.php?app=self");
}

TEST_F(PromoTest, TheCacheServesUntilAFullDayPastItsDateAndNeverKeepsAFailure) {
    server.On("/googleplay/", {.status = 500});
    EXPECT_THAT(MoreGames(true, false), IsEmpty());
    EXPECT_EQ(TakeLogged("Failed downloading more games list"), 1);

    Serve({Game("a", 0)});
    // Moves the clock, asks for the list and tells whether that caused a request. The list must be
    // right either way.
    const auto fetchesAfter = [&](double seconds) {
        clock->Skip(seconds);
        const std::size_t before = server.Requests().size();
        EXPECT_THAT(Ids(MoreGames(true, false)), ElementsAre("a"));
        return server.Requests().size() > before;
    };
    EXPECT_TRUE(fetchesAfter(0));
    // 1.5 days after the download the cache still serves. The next step brings the age to two days
    // and one second, and only then is the list fetched again.
    EXPECT_FALSE(fetchesAfter(1.5 * Day));
    EXPECT_TRUE(fetchesAfter(0.5 * Day + 1));
    // The list was fetched a moment ago, so its date is still good. The file itself must be looked
    // for as well.
    Files::Delete(CachedWeb::ConvertToFilePath(games->MoreGamesURL()));
    EXPECT_TRUE(fetchesAfter(0));

    // The digest of "abc" is ba7816bf...f20015ad.
    EXPECT_EQ(CachedWeb::ConvertToFilePath("abc"), Directories::Current().cache + "/Cache/ba78165ad");
}

TEST_F(PromoTest, RubbishGivesAnEmptyListAndALongListIsCut) {
    // The factor 1e99 does not fit an int, and 100,000 open brackets would exhaust the stack of a
    // parser that recurses without a limit.
    for (const std::string& rubbish : {std::string("<html>"), std::string("{}"), std::string("null"),
                                       std::string(R"([{"factor": 1e99}])"), std::string(100000, '[')}) {
        server.On("/googleplay/", {.body = rubbish});
        // Three days outlast whatever the previous round may have left in the cache, so this body
        // really is fetched.
        clock->Skip(3 * Day);
        EXPECT_THAT(MoreGames(true, true), IsEmpty()) << rubbish.substr(0, 20);
    }
    Serve(Json::Array(1000, Game("a", 0)));
    clock->Skip(3 * Day);
    EXPECT_EQ(MoreGames(true, false).size(), OrvaneGames::MostGames);
}

TEST_F(PromoTest, APictureIsNeverALocalFileAndNeverHuge) {
    server.On("/huge", {.body = Png(513)});
    Png(8);
    const std::string file = "file://" + (folder.Path() / "picture.png").string();
    Serve({Game("local", 3, file), Game("huge", 2, server.Url("/huge")), Game("fine", 1)});

    const OrvaneGameList list = MoreGames(false, true);
    // A refused picture costs a game its icon but not its place in the list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0]->AppIcon);
    EXPECT_FALSE(list[1]->AppIcon);
    EXPECT_TRUE(list[2]->AppIcon);
    EXPECT_EQ(TakeLogged("Error downloading from file://"), 1);
}

TEST_F(PromoTest, TheDrawFollowsTheWeightsHoweverLargeTheyAre) {
    // A game weighs its factor plus one, so 0 against 2 is 1 against 3 and "light" wins a quarter
    // of 400 draws, about 100. The second pair has the same ratio, but its weights add up to
    // 2,863,311,531, more than an int can hold. A factor of -1 weighs nothing, and an installed
    // game is not drawn at all.
    for (const auto& [light, heavy] : {std::pair{0, 2}, std::pair{715'827'882, INT_MAX}}) {
        Serve({Game("light", light), Game("never", -1), Game("installed", 50), Game("heavy", heavy)});
        clock->Skip(3 * Day);
        std::map<std::string, int> wins;
        for (int draw = 0; draw < 400; ++draw)
            ++wins[Promotion()->appId];
        // Must come before wins["light"], because operator[] would add a missing entry and change
        // the size.
        EXPECT_EQ(wins.size(), 2u);
        EXPECT_NEAR(wins["light"], 100, 30);
    }
}

TEST_F(PromoTest, AShownGameRestsForItsIntervalAcrossRestarts) {
    Serve({Game("a", 0)});
    // The one game has factor 0, which still weighs one, so it can be drawn. Once shown it rests,
    // and the draw has nothing left to give.
    games->DidShowPromo(*Promotion());
    RestartProcess();
    Connect();

    // 479 minutes are one short of the interval. The 61 seconds that follow pass it by one second.
    clock->Skip(479 * 60);
    EXPECT_FALSE(Promotion());
    clock->Skip(61);
    EXPECT_TRUE(Promotion());
}

TEST_F(PromoTest, APopupIsDueEveryFiveSecondsUntilOneIsShown) {
    auto& scheduler = SceneObject::Create("Scheduler").AddComponent<OrvaneGamesPopupScheduler>();
    scheduler.SetTimeBetweenPromoPopup(TimeSpan::FromHours(1));
    int due = 0;
    scheduler.ShowPromoPopup.Add([&] { ++due; });

    RunSeconds(11);
    // Due at 5 and at 10 seconds. Being due does not start the hour's wait, which begins with
    // DidShowPromo.
    EXPECT_EQ(due, 2);
    scheduler.DidShowPromo();
    // 3500 + 10 seconds stay below the hour. Another 100 pass it, and the next five second check
    // is due again.
    clock->Skip(3500);
    RunSeconds(10);
    EXPECT_EQ(due, 2);
    clock->Skip(100);
    RunSeconds(5);
    EXPECT_EQ(due, 3);
}

} // namespace
} // namespace MTR
