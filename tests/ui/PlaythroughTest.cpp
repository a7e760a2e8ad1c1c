/*
 * Plays one long game: a town is built, earns, is changed and gains land, then must survive a
 * restart and vanish with a new game. Each step relies on the cells and money that the steps
 * before it left, so neither their order nor their coordinates can change alone. Actions go
 * through taps and drags on grid cells, and the results are read from the grid and the city's
 * state.
 */
#include "city/buildings/MTRBuilding.h"
#include "city/land/MTRExpansions.h"
#include "life/settings/MTRSettings.h"
#include "ui/PlayerTest.h"
#include "world/grid/GridTile.h"
#include "world/grid/IsometricGrid.h"

using namespace MTR;

namespace Testing {
namespace {

/// Everything here changes the game by taps and drags alone.
class PlaythroughTest : public PlayerTest {
protected:
    /// The street runs along this row, through the middle of the first land.
    static constexpr int Street = 68;

    // An uncovered cell gives an empty name, which is how the tests below tell that something has
    // gone.
    static std::string NameAt(int u, int v) {
        const GridTile* tile = Part<IsometricGrid>("/Island").TileAt({u, v});
        return tile ? tile->Object().name : "";
    }

    static MTRBuilding& BuildingAt(int u, int v) {
        const Ref<GridTile> tile = Part<IsometricGrid>("/Island").TileAt({u, v});
        return *tile->Object().GetComponent<MTRBuilding>();
    }

    void Confirm() {
        Tap("OKButton");
        CloseMessages();
    }

    // Finds what is being placed by its status, so it serves both a new building and one that is
    // being relocated. The drag starts from wherever the game put the preview.
    void DragPreviewTo(int u, int v) {
        // The camera glides to it first.
        game->Wait(2);
        for (const GridTile* tile : SceneObject::FindAll<GridTile>())
            if (tile->status() == GridTile::Status::Preview || tile->status() == GridTile::Status::Moving)
                return game->DragCell(tile->index().u, tile->index().v, u, v);
        FAIL() << "Nothing is being placed";
    }

    void Buy(const std::string& category, const std::string& building, int u, int v) {
        Choose(category, building);
        Tap("BuildButton");
        DragPreviewTo(u, v);
        Confirm();
        ASSERT_EQ(NameAt(u, v), building);
    }

    // Taps the 12 cells from u 35 to 46 one by one, then checks the one at u 40 as a sample.
    void Draw(const std::string& way, int v) {
        Tap("RoadsButton");
        Tap(way + "Button");
        for (int u = 35; u <= 46; ++u)
            game->TapCell(u, v);
        Confirm();
        ASSERT_EQ(NameAt(40, v), way);
    }

    void OpenBuilding(int u, int v) {
        game->TapCell(u, v);
        game->Wait(0.3);
    }

    void PassTime(double seconds) {
        game->Wait(seconds, 0.25);
        CloseMessages();
    }

    // Leaves the road on row 68, the walkway on 70, the river on 71 and the rails on 72, with
    // buildings on rows 67 and 69.
    void BuildATown() {
        Draw("Road", Street);
        Draw("Walkway", Street + 2);
        Draw("River", Street + 3);
        Draw("Rail", Street + 4);
        Buy("Residential", "cottage", 36, Street - 1);
        // The total spent so far, with the four ways included, must be the cottage's 2500.
        EXPECT_EQ(City().CurrenciesSpent().GetValue("Cash"), 2500);

        OpenBuilding(36, Street - 1);
        Tap("SpeedupGoldButton");
        EXPECT_TRUE(BuildingAt(36, Street - 1).IsConstructed());
        EXPECT_GT(City().CurrenciesSpent().GetValue("Gold"), 0);
        CloseMessages();

        Buy("Power", "windmill", 38, Street - 1);
        Buy("Decorations", "flower_bed", 39, Street + 1);
        Buy("Commercial", "vegetable_farm", 41, Street - 1);
        // Seven cottages, from u 46 down to 40; the flower bed already stands at 39.
        for (int u = 46; u > 39; --u)
            Buy("Residential", "cottage", u, Street + 1);
        // At most five bungalows, on v 69 down to 65, in the column just past the road's end. It
        // stops as soon as the city reaches level 3.
        for (int v = Street + 1; v > Street - 4 && City().Level() < 3; --v)
            Buy("Residential", "bungalow", 34, v);
        PassTime(60);
        ASSERT_GE(City().Level(), 3);
        Buy("Community", "post_office", 44, Street - 1);
    }

    void CollectProfit() {
        PassTime(400);
        // Read after the wait, so that the gain comes from opening the farm and not from the time
        // that passed.
        const Decimal before = Cash();
        OpenBuilding(41, Street - 1);
        EXPECT_GT(Cash(), before);
        CloseMessages();
    }

    // Needs the cottage at {36, 67}, the flower bed at {39, 69} and the rails on row 72 from
    // BuildATown, and {36, 69} still free.
    void MoveUpgradeAndDemolish() {
        OpenBuilding(36, Street - 1);
        Tap("RelocateButton");
        DragPreviewTo(36, Street + 1);
        Tap("FlipButton");
        Confirm();
        ASSERT_EQ(NameAt(36, Street + 1), "cottage");
        // The old cell must be empty too, or the cottage would have been copied rather than moved.
        EXPECT_EQ(NameAt(36, Street - 1), "");

        const int housing = City().Housing();
        OpenBuilding(36, Street + 1);
        Tap("UpgradeButton");
        PassTime(300);
        EXPECT_GT(City().Housing(), housing);

        OpenBuilding(39, Street + 1);
        Tap("DestroyButton");
        Tap("GreenButton");
        PassTime(30);
        EXPECT_EQ(NameAt(39, Street + 1), "");

        Tap("DemolishButton");
        game->TapCell(40, Street + 4);
        Confirm();
        EXPECT_EQ(NameAt(40, Street + 4), "");
    }

    void BuyLandUntilShortOfMoney() {
        const MTRExpansions& land = Part<MTRExpansions>("/Island");
        Tap("AddGoldButton");
        PassTime(16);
        Tap("buy_sign");
        Tap("BuyExpansionPopup/Window/GoldButton");
        EXPECT_EQ(land.BoughtBlocks(), 1);
        CloseMessages();

        // The limit of ten keeps the loop from running on if the money never falls short. The
        // popup that ends it stays open for the checks below.
        for (int tries = 0; tries < 10 && !game->Shows("You Need More Cash"); ++tries) {
            CloseMessages();
            Tap("buy_sign");
            Tap("BuyExpansionPopup/Window/CashButton");
        }
        // Closing the shortage popup must neither bring back the offer of land nor buy a block.
        const int bought = land.BoughtBlocks();
        Tap("MoreCashGoldPopup/Window/CloseButton");
        EXPECT_FALSE(game->Shows("Buy Land"));
        EXPECT_EQ(land.BoughtBlocks(), bought);
        CloseMessages();
    }

    // One tap flips each setting, so this turns them off only because they start switched on.
    void SwitchEverythingOff() {
        Tap("SettingsButton");
        for (const char* button : {"MusicButton", "EffectsButton", "NotificationsButton", "ChristmasButton"})
            Tap(button);
        CloseMessages();
    }
};

TEST_F(PlaythroughTest, NewPlayerBuildsATownFindsItAgainAndStartsOver) {
    game->SetDate("2025-12-10T12:00:00Z");
    StartPlaying();
    // A fatal assertion leaves only the helper it stands in; this ends the test as well, since
    // later steps need the town.
    ASSERT_NO_FATAL_FAILURE(BuildATown());
    CollectProfit();
    ASSERT_NO_FATAL_FAILURE(MoveUpgradeAndDemolish());
    BuyLandUntilShortOfMoney();
    SwitchEverythingOff();
    PassTime(20);
    // Kept in locals, to be compared with what the restarted game loads.
    const int level = City().Level();
    const int land = Part<MTRExpansions>("/Island").BoughtBlocks();
    const Currencies balance = City().Balance();

    Restart(60);
    StartOnIsland();
    CloseMessages();
    EXPECT_EQ(NameAt(36, Street + 1), "cottage");
    EXPECT_EQ(NameAt(40, Street + 3), "River");
    EXPECT_EQ(City().Level(), level);
    EXPECT_EQ(City().Balance(), balance);
    EXPECT_EQ(Part<MTRExpansions>("/Island").BoughtBlocks(), land);
    const MTRSettings& settings = MTRSettings::Instance();
    EXPECT_FALSE(settings.MusicEnabled() || settings.SoundEffectsEnabled() || settings.NotificationsEnabled() ||
                 settings.ChristmasSettingEnabled());

    // A new game resets the city to level 1 and 40000 cash but leaves the player's settings alone,
    // so the music stays off.
    Tap("SettingsButton");
    Tap("NewGameButton");
    game->Wait(0.3);
    Tap("GreenButton");
    StartOnIsland();
    EXPECT_EQ(NameAt(36, Street + 1), "");
    EXPECT_EQ(City().Level(), 1);
    EXPECT_EQ(Cash(), 40000);
    EXPECT_FALSE(settings.MusicEnabled());
}

} // namespace
} // namespace Testing
