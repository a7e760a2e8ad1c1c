/*
 * Checks what the popup of a building offers and charges in each state of that building: under
 * construction, finished, upgrading and being demolished. The first tests pin the price formulas
 * alone; the others place a building on the island, open its popup by a click and use its buttons.
 * Several of them let the work end, a video finish or another popup queue up while the popup is
 * open, because the popup and its building change independently of each other.
 */
#include "services/ads/CrashWatchingVideoManager.h"
#include "ui/building/BuildingPopupState.h"
#include "ui/building/SpeedUpPrices.h"
#include "ui/screens/ScreenTest.h"

#include <gmock/gmock.h>

namespace MTR {
namespace {

using testing::ElementsAre;

class BuildingPopupTest : public Testing::ScreenTest {
protected:
    // The click opens the popup, and the state is then fetched from the state machine, so the
    // result is the popup's state object and not the building.
    BuildingPopupState& Show(MTRBuilding& building) {
        building.ClickHandler(building.Object());
        Settle();
        return *Popups().fsm->GetState<BuildingPopupState>();
    }

    // Finishing the work may bring up popups of its own, which would stand in front of the one a
    // test wants to open.
    MTRBuilding& PlaceFinished(const std::string& name) {
        MTRBuilding& building = Place(name);
        building.FinishConstruction();
        DismissPopups();
        return building;
    }

    // Only buttons that can be tapped right now count, so hidden or covered ones are missing. The
    // last part of the path is the name: "/GUI/BuildingPopup/Window/Actions/UpgradeButton" gives
    // "UpgradeButton".
    std::vector<std::string> Actions() {
        std::vector<std::string> names;
        for (const std::string& path : game->Tappable())
            if (path.starts_with("/GUI/BuildingPopup/Window/Actions/"))
                names.push_back(path.substr(path.rfind('/') + 1));
        return names;
    }
};

TEST(SpeedUpPricesTest, GoldFollowsTheMinutesLeft) {
    // The pairs sit on both sides of a step: 49 minutes still cost 1 gold and one second more,
    // 2941, costs 2; 149 minutes cost 3 and 150 cost 4. No time left still costs 1.
    const std::pair<int, int> goldBySeconds[] = {{0, 1},    {900, 1},      {901, 1},     {49 * 60, 1},
                                                 {2941, 2}, {149 * 60, 3}, {150 * 60, 4}};
    for (const auto& [seconds, gold] : goldBySeconds)
        EXPECT_EQ(SpeedUpPrices::InGold(seconds), Currencies("Gold", gold)) << seconds;
}

TEST(SpeedUpPricesTest, CashFollowsTheCitysProfitAboveItsFloors) {
    // With a profit of 500 the floor decides, and it depends on the time: 1000 for an hour, 750
    // for half a minute. The larger profits lift the price above it.
    EXPECT_EQ(SpeedUpPrices::InCash(3600, 500, 1), Currencies("Cash", 1000));
    EXPECT_EQ(SpeedUpPrices::InCash(30, 500, 1), Currencies("Cash", 750));
    EXPECT_EQ(SpeedUpPrices::InCash(30, 600000, 1), Currencies("Cash", 1000));
    EXPECT_EQ(SpeedUpPrices::InCash(7200, 50000, 1.5f), Currencies("Cash", 15000));
}

TEST_F(BuildingPopupTest, ABuildingIsSpedUpUpgradedAndDemolishedByItsButtons) {
    // A Ref and not a plain reference, because the building is gone at the end and the Ref then
    // tests as false.
    const Ref<MTRBuilding> cottage = Place("cottage");
    Show(*cottage);
    EXPECT_THAT(Actions(), ElementsAre("SpeedupGoldButton", "SpeedupCashButton"));
    Tap("SpeedupGoldButton");
    EXPECT_EQ(cottage->state(), BuildingState::Normal);
    EXPECT_EQ(City().CurrenciesSpent().GetValue("Gold"), 1);

    DismissPopups();
    Show(*cottage);
    EXPECT_THAT(Actions(), ElementsAre("DestroyButton", "RelocateButton", "UpgradeButton"));
    Tap("UpgradeButton");
    EXPECT_TRUE(cottage->IsUpgrading());

    DismissPopups();
    Show(*cottage);
    // Read just before the tap, so that the cost of the upgrade itself is not counted.
    const Decimal spent = City().CurrenciesSpent().GetValue("Cash");
    Tap("SpeedupCashButton");
    EXPECT_EQ(cottage->CurrentLevel(), 1);
    EXPECT_EQ(City().CurrenciesSpent().GetValue("Cash"), spent + 750);

    DismissPopups();
    Show(*cottage);
    Tap("DestroyButton");
    EXPECT_EQ(cottage->state(), BuildingState::Normal) << "it asks first";
    Tap("GreenButton");
    EXPECT_EQ(cottage->state(), BuildingState::Demolishing);

    // The popup is open while its building disappears and has to close by itself.
    Show(*cottage);
    game->Wait(7);
    EXPECT_FALSE(cottage);
    EXPECT_NE(Current(), "BuildingPopupState");
}

TEST_F(BuildingPopupTest, WorkThatHasJustEndedIsNotChargedFor) {
    MTRBuilding& cottage = Place("cottage");
    BuildingPopupState& popup = Show(cottage);
    cottage.FinishConstruction();
    RunFrames(2);
    const Currencies before = City().Balance();
    // Called directly, so the handler runs even if its button can no longer be tapped.
    popup.SpeedupGold();
    EXPECT_EQ(City().Balance(), before);
    EXPECT_TRUE(popup.Closed());
}

TEST_F(BuildingPopupTest, APaymentMadeAfterTheWorkEndedIsGivenBack) {
    MTRBuilding& cottage = Place("cottage");
    // No cash is left, so the price of 750 leads to an offer to pay in gold, which is still open
    // when the construction ends.
    City().SetBalance({{"Gold", 10}, {"XP", Owned("XP")}});
    Show(cottage).SpeedUp(Currencies("Cash", 750), true);
    game->Wait(cottage.ConstructionTimeLeft() + 1);
    const Decimal gold = Owned("Gold");
    Tap("PaymentButton");
    EXPECT_EQ(Owned("Gold"), gold);
    EXPECT_NE(Current(), "BuildingPopupState") << "only a successful payment closes it";
}

TEST_F(BuildingPopupTest, AVideoThatEndsLateFinishesTheBuildingItWasStartedFor) {
    MTRBuilding& first = Place("cottage");
    MTRBuilding& second = Place("windmill");
    CrashWatchingVideoManager& videos = CrashWatchingVideoManager::Instance();
    videos.OnVideoAvailabilityChanged(nullptr, true);

    Show(first).SpeedupVideo();
    videos.VideoWatchedEvent(false, "");
    Settle();
    EXPECT_EQ(first.state(), BuildingState::Constructing) << "half a video earns nothing";

    // The second video is started for the first building, but by the time it ends the popup shows
    // the second one.
    Popups().fsm->GetState<BuildingPopupState>()->SpeedupVideo();
    DismissPopups();
    Show(second);
    videos.VideoWatchedEvent(true, "");
    Settle();
    EXPECT_EQ(first.state(), BuildingState::Normal);
    EXPECT_EQ(second.state(), BuildingState::Constructing);
    EXPECT_EQ(Current(), "BuildingPopupState");
}

TEST_F(BuildingPopupTest, AWaitingPopupOpensOnlyAfterTheMove) {
    Show(PlaceFinished("cottage"));
    // Queued behind the building popup. Moving a building closes that popup without ending the
    // player's action, so the queue has to hold until the move is confirmed or cancelled.
    Popups().ShowInfoPopup("", "Waiting");
    Tap("RelocateButton");
    EXPECT_EQ(Current(), "HUDConfirmState");
    EXPECT_FALSE(game->Shows("Waiting"));
    Tap("CancelButton");
    EXPECT_TRUE(game->Shows("Waiting"));
}

} // namespace
} // namespace MTR
