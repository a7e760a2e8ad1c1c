/*
 * Plays the running game through its outer services: video rewards, reminders, the crash notice,
 * analytics calls, the rating prompt, sharing, purchases and the checks on stored shop data. One
 * fixture brings the game to the island or the HUD, and the tests then tap, wait and compare
 * balances, notices or log lines. The store fixture points the game's API address at a loopback
 * server before the game starts, so a test decides the replies and can count the requests. Waits
 * and skips add up within a test, so changing one moves the moment at which later checks look.
 */
#include "city/state/MTRGameState.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"
#include "core/storage/ValueReader.h"
#include "core/storage/ValueWriter.h"
#include "engine/base/Settings.h"
#include "engine/scene/Application.h"
#include "engine/text/Localization.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "online/web/CorvidServerEventHandler.h"
#include "online/web/MTRWebService.h"
#include "platform/AndroidBridge.h"
#include "platform/desktop/NotificationFile.h"
#include "services/ads/SharedAdState.h"
#include "services/analytics/CityEvents.h"
#include "services/analytics/Trackers.h"
#include "services/rating/MTRSharingManager.h"
#include "services/store/IAPCatalog.h"
#include "services/store/IAPValidationManager.h"
#include "services/store/MTR2StoreProduct.h"
#include "services/store/MTRStoreManager.h"
#include "support/LoopbackServer.h"
#include "support/drive/GameTest.h"
#include "ui/hud/AchievementButton.h"
#include "ui/hud/HUDView.h"

#include <gmock/gmock.h>

using namespace MTR;
using Testing::LoopbackServer;
using testing::StartsWith;
using Texts = std::vector<std::string>;

namespace {

// Frame length handed to Wait for the long stretches: 100 seconds take 400 frames of this length.
constexpr double LongFrame = 0.25;

class ServicesInGameTest : public Testing::GameTest {
protected:
    static Decimal Balance(const char* currency) { return MTRGameState::Instance()->Balance().GetValue(currency); }

    // Quits the tutorial before a test touches the HUD, then plays one second so that the game can
    // act on it.
    void StartOnHud() {
        StartOnIsland();
        SceneObject::FindAll<MTRTutorialManager>().at(0)->QuitTutorial();
        game->Wait(1);
    }

    static bool ShowsInviteButton() {
        return SceneObject::FindAll<HUDView>().at(0)->GetButtonFor(AchievementType::InviteFriends)->Object().IsActive();
    }
};

class StoreServerTest : public ServicesInGameTest {
protected:
    static constexpr char Api[] = "/mtr2-google/api.php";

    StoreServerTest() {
        // The reply and the address must be in place before StartOnIsland, because the running
        // game may call the server.
        server.On("/", {.body = "userId=1"});
        Settings::Override("gameApiUrl", server.Url());
        StartOnIsland();
    }

    LoopbackServer server;
};

TEST_F(ServicesInGameTest, TheHudsVideosPayAThousandUnlessClosedEarly) {
    StartOnHud();
    const Decimal cash = Balance("Cash");
    const Decimal gold = Balance("Gold");
    game->Tap("AddGoldButton");
    // While the gold video runs, the button for the other currency must be out of reach.
    EXPECT_FALSE(game->CanTap("AddCashButton"));
    // Fourteen seconds fall short of the 16 that the full views below get, so closing now must
    // leave the gold as it was.
    game->Wait(14, LongFrame);
    game->Tap("CloseVideo");
    game->Wait(2, LongFrame);
    EXPECT_EQ(Balance("Gold"), gold);

    // Both videos now run to their end, one after the other, and each adds exactly 1000 to its own
    // currency.
    game->Tap("AddCashButton");
    game->Wait(16, LongFrame);
    game->Tap("AddGoldButton");
    game->Wait(16, LongFrame);
    EXPECT_EQ(Balance("Cash"), cash + 1000);
    EXPECT_EQ(Balance("Gold"), gold + 1000);
}

// Covers two ways of leaving, a pause and a restart. At least six notices must be waiting after
// either, and coming back must empty the file again.
TEST_F(ServicesInGameTest, RemindersAreScheduledOnlyWhileTheGameIsAway) {
    StartOnIsland();
    game->SetPaused(true);
    EXPECT_GE(NotificationFile::Read().size(), 6u);
    game->SetPaused(false);
    EXPECT_EQ(NotificationFile::Read().size(), 0u);
    Restart();
    EXPECT_GE(NotificationFile::Read().size(), 6u);
    StartOnIsland();
    EXPECT_EQ(NotificationFile::Read().size(), 0u);
}

TEST_F(ServicesInGameTest, ACrashKeepsTheCityAndLeavesItsNotice) {
    StartOnIsland();
    // Given just before the crash, so finding this gold after the restart shows that the state at
    // the crash was kept, not merely an earlier save.
    MTRGameState::Instance()->GiveCurrencies({"Gold", 77});
    const Decimal gold = Balance("Gold");
    Log::Exception(std::runtime_error("trouble"));
    RunFrames(2);
    EXPECT_TRUE(Application::IsQuitRequested());
    // Looked up while the first run is still up. The file itself is read before StartOnIsland,
    // since entering the game empties it.
    const std::string notice = Localization::Get("notification.crashed");
    Restart();
    EXPECT_EQ(NotificationFile::Read().at(0).text, notice);
    StartOnIsland();
    EXPECT_EQ(Balance("Gold"), gold);
    // Taking the line also keeps the logged exception from failing the test at its end.
    EXPECT_EQ(TakeLogged("trouble"), 1);
}

TEST_F(ServicesInGameTest, ALevelUpSendsSixFiguresOfTheCity) {
    StartOnIsland();
    // Declared before the listener, because the callback writes to it by reference and it must be
    // destroyed later.
    Texts calls;
    Trackable listener;
    AndroidBridge::Current().Called.Add(&listener, [&](const BridgeCall& call) { calls.push_back(call.ToString()); });
    Trackers::Instance().Track(LevelUp());
    Trackers::Instance().Track(BuildingAction(BuildingAction::Actions::Activate, "bank"));
    // Matches by prefix, since the figure at the end depends on the city.
    const auto figure = [](const std::string& label) {
        return StartsWith(R"(sendEvent("Level up", "Level 1", ")" + label);
    };
    // ElementsAre fixes order and count: six calls from the level-up, then one from the building
    // action, which is compared in full.
    EXPECT_THAT(calls, testing::ElementsAre(figure("Cash profit per hour"), figure("Expansions purchased"),
                                            figure("Population"), figure("Happiness"), figure("Jobs"),
                                            figure("Minutes played"),
                                            R"(sendEvent("Building events", "Activate", "bank", 1))"));
}

TEST_F(ServicesInGameTest, AMarkedPlayerIsAskedForARatingOnTheHud) {
    StartOnHud();
    CorvidServerEventHandler::OnRecievedNewNonRegisteredEventToken("token");
    // The prompt does not have to come at once, so 100 seconds are played before its text is
    // looked for.
    game->Wait(100, LongFrame);
    EXPECT_TRUE(game->Shows(Localization::Get("rating_appreciate_your_feedback")));
    game->Tap("GreenButton");
    game->Wait(1);
    game->Tap("GreenButton");
    game->Wait(1);
    // The market address is looked for in the log, and a count of 1 shows that two green taps led
    // there once.
    EXPECT_EQ(TakeLogged("market://details?id="), 1);
}

TEST_F(ServicesInGameTest, SharingHidesTheInviteButtonForTwoHours) {
    StartOnHud();
    MTRSharingManager::Instance().SetShared();
    // Two hours are 7200 seconds. Skipping 7140 and waiting 30 gives 7170, when the button must
    // still be hidden; 51 more give 7221, just past the limit. CheckShareAvailable is not called
    // again, so the button has to come back by itself.
    game->Skip(2 * 3600 - 60);
    MTRSharingManager::Instance().CheckShareAvailable();
    game->Wait(30, LongFrame);
    EXPECT_FALSE(ShowsInviteButton());
    game->Wait(51, LongFrame);
    EXPECT_TRUE(ShowsInviteButton());
}

TEST_F(ServicesInGameTest, ASuccessfulPurchaseIsPaidOutOnceWhenItsPopupCloses) {
    StartOnHud();
    const Decimal gold = Balance("Gold");
    // The gold value is text, as in the stored form; the last test of this group shows a plain
    // number being refused there.
    const StoredDictionary metadata{
        {"ProductIdentifier", "pack"},
        {"CustomProperties", StoredDictionary{{"gold_value", "500"}, {"category", "shop"}}}};
    MTRStoreManager::Instance()->PurchaseHandler().OnPurchaseSuccess(
        {std::make_shared<MTR2StoreProduct>(metadata), "t"});
    // Nothing may be paid while the popup is open. A rise of 500 rather than 1000 after closing it
    // shows a single payout.
    game->Wait(1);
    EXPECT_EQ(Balance("Gold"), gold);
    game->Tap("GreenButton");
    game->Wait(1);
    EXPECT_EQ(Balance("Gold"), gold + 500);
}

TEST_F(StoreServerTest, ReceiptsAreSentOneAtATimeAndKeptUntilTheServerDecides) {
    // Echoes the receipt as the verdict, so each purchase below picks its own server answer.
    server.OnRequest(Api,
                     [](const auto& request) { return LoopbackServer::Reply{.body = request.fields.at("receipt")}; });
    Texts verdicts;
    {
        // Lives in a scope of its own, so that it is gone before a second manager takes up what it
        // stored.
        IAPValidationManager queue(MTRWebService::Instance());
        queue.purchaseVerifiedEvent.Add(
            [&](auto& id, auto&, bool valid) { verdicts.push_back(id + (valid ? "+" : "-")); });
        // "ERROR" rejects, " OK\n" accepts in spite of its white space, and "maybe" decides
        // nothing, so c raises no event and stays stored.
        queue.AddPurchase("a", "1", "ERROR");
        queue.AddPurchase("b", "2", " OK\n");
        queue.AddPurchase("c", "3", "maybe");
        game->Wait(1);
    }
    EXPECT_EQ(verdicts, (Texts{"a-", "b+"}));
    EXPECT_EQ(server.Requests(Api).size(), 3u);
    EXPECT_TRUE(SharedAdState::Instance().IsPayingUser());

    // Asks again about c, which logs the unknown result a second time. Had c been dropped with the
    // first manager, the count would be 1.
    IAPValidationManager restored(MTRWebService::Instance());
    restored.ValidatePurchases();
    game->Wait(1);
    EXPECT_EQ(TakeLogged("Verify purchase request unknown result: maybe"), 2);
}

TEST_F(StoreServerTest, TheServersPricesReplaceTheShippedOnesAndLastADay) {
    // A single product, whose id is the prefix of its lines. It must push out the shipped list,
    // which is checked to be longer than one.
    server.On(Api, {.body = "a.name=deal\na.euro=1\na.available=true\na.gold_value=5"});
    IAPCatalog<MTR2StoreProduct> catalog(MTRWebService::Instance(), [](const StoredDictionary& metadata) {
        return std::make_shared<MTR2StoreProduct>(metadata);
    });
    EXPECT_GT(catalog.AvailableProducts().size(), 1u);
    // The skips add up, so the updates run at about 0, 23 and 25 hours. The second is still within
    // the day and sends nothing; the third asks again, which makes two requests.
    for (const double hours : {0, 23, 2}) {
        game->Skip(hours * 3600);
        MTRStoreManager::Instance()->StartRoutine(catalog.UpdatePricePoints());
        game->Wait(0.5);
    }
    ASSERT_EQ(catalog.AvailableProducts().size(), 1u);
    EXPECT_EQ(catalog.AvailableProducts()[0]->FormattedPrice(), "€ 1.00");
    EXPECT_EQ(server.Requests(Api).size(), 2u);
}

TEST_F(ServicesInGameTest, AReceiptOrProductOfAnotherKindIsRefusedAsTheStoresFileLoads) {
    StartOnIsland();
    // Wraps one receipt and one product in the stored layout, so a case can damage either and
    // leave the other good.
    const auto store = [](const StoredValue& receipt, const StoredValue& product) {
        StoredList receipts;
        receipts.Add(receipt);
        StoredList products;
        products.Add(product);
        return StoredDictionary{
            {"IAPValidationStorage", StoredDictionary{{"UnverifiedPurchases", receipts}}},
            {"IAPCatalogStorage", StoredDictionary{{"StoreProductsKey", products}}},
        };
    };
    const StoredDictionary receipt{{"TransactionID", "2"}, {"ProductID", "deal"}, {"Receipt", "r"}};
    // Serialized by the product class itself, so that the entry has the form which that class
    // writes.
    const StoredDictionary product =
        MTR2StoreProduct({{"ProductIdentifier", "deal"},
                          {"ProductPrice", Decimal(2)},
                          {"CustomProperties", StoredDictionary{{"gold_value", "5"}, {"category", "shop"}}}})
            .Serialize();
    // The undamaged pair must pass first, or the refusals below would prove nothing.
    EXPECT_TRUE(StoredCheck::Run(StorageLifecycle::Purchases, store(receipt, product)).IsWhole());
    const auto with = [](const StoredDictionary& entry, const std::string& key, const StoredValue& value) {
        // Encoding and decoding gives a separate dictionary, so the change does not reach the good
        // entry that later cases use.
        StoredDictionary changed = ValueReader::Decode(ValueWriter::Encode(entry)).As<StoredDictionary>();
        changed.Set(key, value);
        return changed;
    };
    // The cases put text in place of the receipt, a number in its Receipt, a number in place of
    // the product, the price as text instead of a Decimal, a number as identifier, and gold_value
    // as 5 instead of "5".
    const std::vector<StoredDictionary> damaged = {
        store("r", product),
        store(with(receipt, "Receipt", 5), product),
        store(receipt, 7),
        store(receipt, with(product, "ProductPrice", "2")),
        store(receipt, with(product, "ProductIdentifier", 3)),
        store(receipt, with(product, "CustomProperties", StoredDictionary{{"gold_value", 5}})),
    };
    // The root is printed on failure, since the loop alone would not tell which case got through.
    for (const StoredDictionary& root : damaged)
        EXPECT_FALSE(StoredCheck::Run(StorageLifecycle::Purchases, root).IsWhole()) << StoredValue(root).ToString();
}

} // namespace
