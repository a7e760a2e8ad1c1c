/*
 * Runs the game on an island against a loopback server and checks what a pull sends, what its
 * answer of key=value lines may change, and when the next pull goes out. Start sets the server's
 * address and then opens the island; Pull sets an answer, forces a request and gives the game time
 * to handle it. Accepted values reach the balance, the sale, building prices and the video limits,
 * and several tests restart the game to see that they were saved. Values that cannot be accepted
 * must leave the earlier state alone, while the rest of the same answer still counts.
 */
#include "city/buildings/MTRBuilding.h"
#include "city/state/MTRGameState.h"
#include "core/storage/Storage.h"
#include "engine/base/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "life/sales/MTRSaleManager.h"
#include "online/web/CorvidServerEventHandler.h"
#include "online/web/MTRWebService.h"
#include "services/ads/VideoRewards2Manager.h"
#include "support/LoopbackServer.h"
#include "support/drive/GameTest.h"
#include "world/grid/GridTile.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/grid/SceneObjectManager.h"

#include <gmock/gmock.h>

namespace MTR {
namespace {

using testing::ElementsAre;
using Reply = Testing::LoopbackServer::Reply;

constexpr char PullPath[] = "/mtr2-google/userprops.php";

class WebServiceTest : public Testing::GameTest {
protected:
    // The address has to be set before the island opens, because the pull loop begins there. Tests
    // call this again after each Restart.
    void Start() {
        Settings::Override("gameApiUrl", server.Url());
        StartOnIsland();
    }

    // The reply must be in place before the request is forced. The final count also shows that the
    // loop's own timer did not send a second pull in the same moment.
    void Pull(Reply reply) {
        server.On(PullPath, std::move(reply));
        const std::size_t before = Pulls();
        Service().ForcePullRequest();
        game->Wait(0.2);
        EXPECT_EQ(Pulls(), before + 1);
    }
    void Pull(const std::string& answer) { Pull(Reply{.body = answer}); }

    std::size_t Pulls() const { return server.Requests(PullPath).size(); }
    std::map<std::string, std::string> LastForm() const { return server.Requests(PullPath).back().fields; }

    /// The next pull goes out that long from now, give or take two seconds.
    void ExpectPullAfter(double seconds) {
        const std::size_t before = Pulls();
        // Skip moves the clock and Wait runs the frames that notice it. The first check falls
        // about 1.9 seconds before the expected time, the second about 1.2 after it.
        game->Skip(seconds - 2);
        game->Wait(0.1);
        EXPECT_EQ(Pulls(), before) << seconds;
        game->Skip(3);
        game->Wait(0.1);
        EXPECT_EQ(Pulls(), before + 1) << seconds;
    }

    static MTRWebService& Service() { return *MTRWebService::Instance(); }
    static Decimal Held(const char* currency) { return MTRGameState::Instance()->Balance().GetValue(currency); }
    // Reads the template from which cottages are made, so a price multiplier from the server shows
    // here without building anything.
    static Decimal CottagePrice() {
        auto* templates = SceneObject::FindAll<SceneObjectManager>().at(0);
        return templates->GetTemplateWithName("cottage").GetComponent<MTRBuilding>()->PurchasePrice().GetValue("Cash");
    }

    Testing::LoopbackServer server;
};

TEST_F(WebServiceTest, APullDeliversCurrenciesStartsASaleAndChangesPricesForGood) {
    Start();
    const Decimal cash = Held("Cash"), gold = Held("Gold"), price = CottagePrice();
    server.On(PullPath, {.body = "userKey=K7Q2\nuserId=42\nundelivered=C1000,G5\nsaletype=gold\nsaleseconds=3600\n"
                                 "residentialBuildingCostCashMultiplier=2\nvideo_rewards_max=9\nsuccf=50%\n"});
    // Nothing is forced here. The loop sends its first pull by itself within these 11 seconds.
    game->Wait(11);
    ASSERT_EQ(Pulls(), 1u);

    // The first round checks the running game, the second what a restart brings back from the
    // save. The delivery must not be credited again, and the price must stay at twice its base
    // instead of doubling once more.
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Restart(60);
            Start();
        }
        EXPECT_EQ(Held("Cash"), cash + 1000) << restarted;
        EXPECT_EQ(Held("Gold"), gold + 5);
        EXPECT_TRUE(MTRSaleManager::Instance()->CurrentSale().Gold());
        EXPECT_EQ(CottagePrice(), price * 2);
        EXPECT_EQ(Service().GetApiProperty("succf"), "50%");
        EXPECT_EQ(Ads::VideoRewards2Manager::Instance().VideoRewardsMaxPerTimespan(), 9);
    }
}

TEST_F(WebServiceTest, TheFormDescribesTheCityAndThePlayerOutlivesANewGame) {
    Start();
    Pull("userKey=K7Q2\nuserId=42");
    auto form = LastForm();
    // The form was sent before its answer arrived, so it still holds the id of an unknown player.
    // The 42 can appear in the next form at the earliest.
    EXPECT_EQ(form["userId"], "-1");
    EXPECT_EQ(form["level"], "1");
    EXPECT_EQ(form["cash"], Held("Cash").Round().ToString());
    EXPECT_EQ(form["sessions"], "1");
    EXPECT_EQ(form["brand"], "Vantor");
    EXPECT_NE(form["uid"], "");
    EXPECT_EQ(form.size(), 27u);
    EXPECT_THAT(form["island"],
                testing::ContainsRegex(R"(rock_1\.png\(\{x:[-0-9.]+,y:[-0-9.]+,z:[0-9]+,s:3,m:[01]\})"));
    EXPECT_THAT(form["island"], testing::Not(testing::HasSubstr("sign")));

    Restart();
    // A new game resets what belongs to the city, such as the session count, but the server must
    // go on recognising the player by key and id.
    Storage::NewGame();
    Start();
    Pull("");
    form = LastForm();
    EXPECT_EQ(form["sessions"], "1");
    EXPECT_EQ(form["userKey"], "K7Q2");
    EXPECT_EQ(form["userId"], "42");
}

TEST_F(WebServiceTest, FailuresLengthenTheWaitUntilAPullSucceeds) {
    Start();
    Pull(Reply{.status = 503});
    // The wait is 900 seconds plus an extra that starts at 60 and doubles with each failure: 960,
    // 1020, 1140, 1380. The next extra would be 960 but is held at 600, which gives 1500.
    for (const double seconds : {960, 1020, 1140, 1380, 1500})
        ExpectPullAfter(seconds);
    server.On(PullPath, Reply{});
    // The wait before this pull was set by the last failure and is still 1500. Only its success
    // brings the next one back to 900.
    ExpectPullAfter(1500);
    ExpectPullAfter(900);
}

TEST_F(WebServiceTest, HostileAnswersChangeNothingAndTheSaveStillLoads) {
    Start();
    // Sets accepted values first, so that the answers below have something to spoil.
    Pull("userId=42\nsaletype=cash\nsaleseconds=600\nuseBadge=false");
    const DateTime expiry = Service().SaleExpiry();
    const Decimal cash = Held("Cash"), price = CottagePrice();

    Pull(Reply::Drop());
    // The body alone would be valid. The status rules it out.
    Pull(Reply{.status = 500, .body = "undelivered=C5"});
    // The first line is readable, but an answer above the size limit is dropped whole, not cut to
    // what fits.
    Pull("undelivered=C5\n" + std::string(MTRWebService::LongestAnswerBytes, 'x'));
    EXPECT_FALSE(Service().UseBadge());
    // The length is passed because the text holds a NUL, at which a plain C string would end.
    Pull(std::string("\xff\xfe\0<html>=\x80", 12));
    // The amount is listed twice in one answer, so a number that can just be read must not break
    // the sum either.
    for (const std::string number : {"NaN", "Infinity", "1e300", "79228162514264337593543950335", "x"})
        Pull("saleseconds=" + number + "\nuserId=" + number + "\nundelivered=C" + number + ",C" + number +
             "\nresidentialBuildingCostCashMultiplier=" + number + "\nvideo_rewards_timespan_hours=2147483647");
    Pull("useBadge=perhaps");
    EXPECT_EQ(TakeLogged("useBadge is not a boolean"), 1);

    Restart();
    Start();
    EXPECT_TRUE(Service().UseBadge());
    EXPECT_EQ(Service().UserId(), 42);
    EXPECT_EQ(Service().SaleExpiry(), expiry);
    // Two hours is the value from before the pulls. The 2147483647 hours sent in each round were
    // refused.
    EXPECT_EQ(Service().VideoRewardsTimespan(), TimeSpan::FromHours(2));
    EXPECT_EQ(Held("Cash"), cash);
    EXPECT_EQ(CottagePrice(), price);
}

TEST_F(WebServiceTest, AServerTakesNothingFromThePlayerAndStartsNoEndlessSale) {
    Start();
    Pull("saletype=cash\nsaleseconds=1e300");
    EXPECT_FALSE(MTRSaleManager::Instance()->CurrentSale().HasSale());

    Pull("saletype=gold\nsaleseconds=3600\nvideo_rewards_max=3\nvideo_rewards_timespan_hours=1\n"
         "video_rewards_timeout_seconds=30");
    const Decimal cash = Held("Cash"), gold = Held("Gold"), xp = Held("XP");
    // The end of the sale is noted because a refused answer might otherwise go unseen: a sale
    // restarted with the same type would differ only in its expiry.
    const DateTime saleEnd = MTRSaleManager::Instance()->CurrentSale().Expiration();
    // Negative amounts, negative and non-numeric sale lengths and negative limits must all be
    // ignored. 3e11 seconds is finite and positive, but at about 9,500 years it is refused too, so
    // a check of the sign alone is not enough.
    for (const char* answer : {
             "undelivered=C-1000000000000,G-999999",
             "undelivered=XP-50,C-0.01\nfriendrewards=C-5,G-5",
             "saletype=cash\nsaleseconds=1e300",
             "saletype=expansions\nsaleseconds=-60",
             "saletype=private\nsaleseconds=-1e300",
             "saletype=cash\nsaleseconds=NaN",
             "saletype=cash\nsaleseconds=3e11",
             "video_rewards_max=-1\nvideo_rewards_timespan_hours=-2\nvideo_rewards_timeout_seconds=-2147483648",
         }) {
        Pull(answer);
        EXPECT_EQ(Held("Cash"), cash) << answer;
        const Sale& sale = MTRSaleManager::Instance()->CurrentSale();
        EXPECT_TRUE(sale.Gold() && !sale.Cash() && !sale.Expansions() && sale.Expiration() == saleEnd) << answer;
    }
    // What can be read in the same answer still counts.
    Pull("undelivered=C-5,G7,XP-1\nsaletype=cash\nsaleseconds=-1\nuserId=42\nvideo_rewards_max=-4\n"
         "video_rewards_timeout_seconds=20");

    // Of the last answer, G7, the user id and the timeout of 20 seconds were taken. C-5, XP-1, the
    // sale of -1 seconds and the limit of -4 were not, so the earlier gold sale and the limit of 3
    // must come back from the save.
    Restart();
    Start();
    EXPECT_EQ(Held("Cash"), cash);
    EXPECT_EQ(Held("Gold"), gold + 7);
    EXPECT_EQ(Held("XP"), xp);
    EXPECT_TRUE(Service().FriendRewards().IsEmpty());
    EXPECT_EQ(Service().UserId(), 42);
    const Sale& sale = MTRSaleManager::Instance()->CurrentSale();
    EXPECT_TRUE(sale.Gold() && !sale.Cash() && !sale.Expansions() && sale.Expiration() == saleEnd) << sale.ToString();
    const auto& cap = Ads::VideoRewards2Manager::Instance();
    EXPECT_EQ(cap.VideoRewardsMaxPerTimespan(), 3);
    EXPECT_EQ(cap.VideoRewardsTimespan(), TimeSpan::FromHours(1));
    EXPECT_EQ(cap.InterVideoTimeout(), TimeSpan::FromSeconds(20));
}

TEST_F(WebServiceTest, TheLargestAcceptedValuesLeaveTheGamePlayable) {
    Start();
    const Decimal cash = Held("Cash");
    // Each sign is used twice, so the second large delivery lands on a balance that is already
    // large. The negative rounds must not take it away again.
    for (const std::string sign : {"", "", "-", "-"}) {
        const std::string amount = sign + "1000000000000";
        Pull("undelivered=C" + amount + ",G" + amount + ",XP" + amount + ",XP" + sign + "10000000" +
             "\nsaletype=,unit.,cash\nsaleseconds=2e11\nresidentialBuildingCostCashMultiplier=1000");
        // Gives the game time to act on the new balance, level and sale before the next delivery
        // arrives.
        game->Wait(3);
    }
    Restart();
    Start();
    EXPECT_GE(Held("Cash"), cash);
    EXPECT_GT(MTRGameState::Instance()->Level(), 1);
}

TEST_F(WebServiceTest, TheSnapshotUsesTheServersNamesForWays) {
    Start();
    IsometricIsland& island = *SceneObject::FindAll<IsometricIsland>().at(0);
    // The test changes the picture of the first tile in place. That tile also opens the snapshot,
    // so comparing the start of the text is enough.
    SpriteRenderer& picture = *island.grid()->Tiles().at(0)->Renderer();
    // Numbered roads and rivers are renumbered: Road_5 becomes road2 and River_0 becomes river16.
    // Walkway_0 loses its number, and the rails and the road over water are only put in lower
    // case.
    const std::pair<const char*, const char*> cases[] = {
        {"way/Road_5", "road2.png("},    {"way/Road_15", "road7.png("},
        {"way/River_0", "river16.png("}, {"way/Walkway_0", "walkway.png("},
        {"way/Rail_3", "rail_3.png("},   {"way/RoadOverWater_ew", "roadoverwater_ew.png("},
    };
    for (const auto& [sprite, name] : cases) {
        picture.SetSprite(Sprite::Named(sprite));
        EXPECT_THAT(MTRWebService::GetSnapshot(island), testing::StartsWith(name));
    }
}

TEST_F(WebServiceTest, AReloadedIslandHasOnePullLoop) {
    Start();
    Scenes::Load("LoadingScreen");
    StartOnIsland();
    // Long enough for the first pull of a loop. One left over from the first visit to the island
    // would make it two.
    game->Wait(12);
    EXPECT_EQ(Pulls(), 1u);
}

TEST_F(WebServiceTest, APullLoopWhoseServiceHasGoneEndsAtItsNextStep) {
    Start();
    Service().Object().Destroy();
    game->Wait(12);
    EXPECT_EQ(Pulls(), 0u);
    // The routines find out at their next step that their object is gone, and each message stands
    // for one that was stopped.
    EXPECT_EQ(TakeLogged("Routine was still running on sceneObject (unknown) that has been destroyed."), 2);
}

TEST_F(WebServiceTest, AServiceTakenOffAnObjectThatStaysLeavesNoPullLoopToResumeOnIt) {
    Start();
    Service().DestroyComponent();
    // 1000 seconds go past both the first pull and the regular wait of 900, so a surviving loop
    // would have shown itself.
    game->Wait(1000);
    EXPECT_EQ(Pulls(), 0u);
}

TEST_F(WebServiceTest, TheGamePlaysOnWhileTheServerHangs) {
    Start();
    server.On("/", Reply::Hang());
    // The host would otherwise wait for the open requests, and these never end.
    game->Host().waitsForRequests = false;
    std::vector<std::string> errors;
    Service().ForcePullRequest();
    Service().WebWithTimeout(
        Service().PricePoints(), [&](const MTRWebService::WebResponse& answer) { errors.push_back(answer.Error); }, 5);

    // The limit is 5 seconds. Nothing may be reported at 4.9, and by 6.9 the timeout has come
    // exactly once, while the forced pull is still hanging.
    game->Wait(4.9);
    EXPECT_THAT(errors, ElementsAre());
    game->Wait(2);
    EXPECT_THAT(errors, ElementsAre("Request timeout."));
}

TEST_F(WebServiceTest, CurrencyListsSkipWhatTheyCannotRead) {
    // Entries of the same currency add up: C1 and C2.5 give 3.5. An unknown letter, a leading
    // space, a lower case letter, a missing number or a negative amount costs only its own entry.
    // GIFTCODE_EXPIRED begins with the letter for gold, but no number follows, so it grants
    // nothing.
    const std::pair<const char*, Currencies> cases[] = {
        {"C1000,G5,XP20", {{"Cash", 1000}, {"Gold", 5}, {"XP", 20}}},
        {"C1,C2.5", {"Cash", 3.5_m}},
        {"D10, G5,Cx,,X3,g1", {}},
        {"C-1000,G5,XP-0.5,G-2", {"Gold", 5}},
        {"UNKNOWN_CODE\n", {}},
        {"GIFTCODE_EXPIRED\n", {}},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(MTRWebService::ParseCurrencies(text), amount) << text;
}

TEST_F(WebServiceTest, EachAttributionTokenActsOnceAndTheInstallsOwnNever) {
    std::vector<std::string> announced;
    // The listener is added again after each start. The tokens below are expected once each, so
    // the one from before the restart must no longer be called.
    const auto start = [&] {
        Start();
        CorvidServerEventHandler::RecievedNewNonRegisteredEventToken().Add(
            [&](const std::string& token) { announced.push_back(token); });
    };
    start();
    Pull("adjust_tokens=a");
    EXPECT_EQ(TakeLogged("adjust_registered_token"), 1);
    // "a" is known from the first answer, the empty item is skipped, "own" belongs to the install
    // and "b" counts once, so only "b" is announced.
    Pull("adjust_tokens=a,,own,b,b\nadjust_registered_token=own");
    Restart();
    start();
    // "a" and "b" were remembered across the restart, which leaves "c". Of the adwords items,
    // "bad" and "1|2|3" cannot be read, and the repeated one is kept once.
    Pull("adjust_tokens=a,b,c\nadjust_registered_token=own\nadwords_tokens=123|lbl,bad,123|lbl,1|2|3");
    EXPECT_EQ(TakeLogged("adjust_registered_token"), 0);
    // Each new token of an answer without the install's own, and each unreadable item, is its own error.
    Pull("adjust_tokens=c,d,e,d");
    // "c" is already known and the second "d" is a repeat, so "d" and "e" make the two errors.
    // Both are announced all the same.
    EXPECT_EQ(TakeLogged("adjust_registered_token"), 2);

    EXPECT_THAT(announced, ElementsAre("b", "c", "d", "e"));
    EXPECT_THAT(*CorvidServerEventHandler::adwords_tokens_seen(), ElementsAre("123|lbl"));
    EXPECT_EQ(TakeLogged("Adwords tokens should not be used!"), 1);
    EXPECT_EQ(TakeLogged("Unable to parse Corvid server adwords tokens"), 2);
}

} // namespace
} // namespace MTR
