/*
 * Walks through the flows in which the player confirms a purchase, a move or a removal, and checks
 * that money changes hands just when the answer is yes. Preview() puts a building in hand at a
 * cell without placing it; the tests then press the buttons a player would and compare the grid
 * with the currencies spent. The last test runs the build script over the catalogue instead.
 */
#include "city/CityTest.h"
#include "city/scenery/MTRScenery.h"
#include "ui/currency/MoreCashGoldPopupState.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Destroyer.h"

namespace Testing {
namespace {

class ConfirmFlowsTest : public CityTest {
protected:
    void Preview(const std::string& name, GridIndex cell) {
        Controller().StartBuilding(TemplateNamed(name));
        Rules().UpdateBuild(cell);
    }
};

TEST_F(ConfirmFlowsTest, OnlyANewBuildingOnAGoodSpotIsPaidFor) {
    StartCity();
    Preview("bungalow", {55, 70});
    Press("OKButton");
    // OK on a spot that cannot be built on leaves the preview in hand, so the player can still
    // move it or cancel.
    EXPECT_TRUE(Rules().isBuilding());
    Press("CancelButton");
    EXPECT_FALSE(Rules().isBuilding());
    EXPECT_TRUE(City().CurrenciesSpent().IsEmpty());

    Preview("bungalow", {40, 70});
    Press("OKButton");
    EXPECT_EQ(City().CurrenciesSpent(), Cash(6200));
    EXPECT_EQ(Has("XP"), 55);
    Live(21);
    ClosePopups();

    Controller().StartMoving(At({40, 70})->Object());
    Press("FlipButton");
    Press("OKButton");
    // A footprint runs from its anchor towards lower indices, and flipping swaps its axes: the
    // second cell goes from {39, 70} to {40, 69}.
    EXPECT_TRUE(At({40, 69}) && !At({39, 70}));
    EXPECT_EQ(City().CurrenciesSpent(), Cash(6200));
}

TEST_F(ConfirmFlowsTest, WithTooLittleCashThePreviewWaitsForThePopupsAnswer) {
    StartCity();
    City().SpendCurrencies(Cash(Has("Cash")), false);
    const Decimal gold = Has("Gold");

    Preview("cottage", {40, 70});
    Press("OKButton");
    EXPECT_TRUE(Rules().isBuilding());
    Press("CloseButton");
    // Closing the popup drops the preview too, so the next attempt has to start with a new one.
    EXPECT_FALSE(Rules().isBuilding() || At({40, 70}));

    Preview("cottage", {40, 70});
    Press("OKButton");
    Press("PaymentButton");
    EXPECT_TRUE(At({40, 70}));
    EXPECT_EQ(Has("Gold"), gold - 1);
}

TEST_F(ConfirmFlowsTest, RocksAreRemovedOnlyOnceTheirPriceIsAgreed) {
    StartCity();
    City().SetLevel(3);
    // Puts the XP that ends level 3 far above the 50 at most that the rocks give, so that no
    // level-up changes the totals.
    City().Levels[3].XP = 1000;
    const GridIndex cells[] = {{38, 68}, {41, 70}};
    for (GridIndex cell : cells)
        Rules().BuildAt(TemplateNamed("rock_1"), cell, false, true);

    // The refusal comes first, as the rocks must still be there to be agreed on. The second round
    // starts by checking that it cost nothing.
    for (const std::string answer : {"RedButton", "GreenButton"}) {
        EXPECT_TRUE(City().CurrenciesSpent().IsEmpty());
        Controller().StartDestroying();
        for (GridIndex cell : cells)
            game->TapCell(cell.u, cell.v);
        Press("OKButton");
        EXPECT_TRUE(game->Shows("8,000"));
        Press(answer);
        EXPECT_FALSE(Stats().island->destroyer()->isDestroying());
        Live(3);
    }
    EXPECT_FALSE(Grid().TileAt(cells[0]) || Grid().TileAt(cells[1]));
    EXPECT_EQ(City().CurrenciesSpent(), Cash(8000));
    EXPECT_TRUE(Has("XP") >= 10 && Has("XP") <= 50);
}

TEST_F(ConfirmFlowsTest, TheBuildScriptPlacesTheWholeCatalogue) {
    StartCity();
    Controller().StartBuildScript();
    game->Wait(300, 0.3);
    for (const Template& building : Controller().AllBuildingTemplates())
        EXPECT_EQ(Stats().NumberOf(building.Name()), 1) << building.Name();
    ExpectTotalsToAgreeWithBuildings();
}

} // namespace
} // namespace Testing
