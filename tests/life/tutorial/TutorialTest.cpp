/*
 * Plays the tutorial as a player would, by waiting for each message, following the arrow and
 * tapping buttons and cells. Arrive comes before any purchase, because it starts the game and
 * picks the plot from which all building offsets are measured. PlayUpToTheHouse stops with the
 * first cottage still waiting for its speed-up, and PlayToSuccess goes on from there to the last
 * message. The tests branch off from these points to check restarting, ignoring, quitting and
 * losing a building.
 */
#include "city/buildings/MTRBuilding.h"
#include "city/state/MTRGameState.h"
#include "core/storage/Storage.h"
#include "engine/text/Localization.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "support/drive/GameTest.h"
#include "ui/hud/HUDView.h"
#include "world/grid/ElementType.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/IsometricGrid.h"
#include "world/placement/Builder.h"

namespace MTR {
namespace {

using Step = MTRTutorialState;

class TutorialTest : public Testing::GameTest {
protected:
    // Buildings go in rows 0 and 1, and DrawRoad fills row 2 along all seven cells.
    static constexpr GridSize PlotSize{7, 3};

    template <class T>
    static T& The() {
        return *SceneObject::FindAll<T>().at(0);
    }

    void Tap(const std::string& name) {
        game->WaitUntilTappable(name, 3);
        game->Tap(name);
        game->Wait(0.5);
    }

    bool Says(const std::string& key) { return game->Shows(Localization::Get(key)); }

    /// Waits for the message, acknowledging level-ups and rewards on the way, and taps Continue.
    void Read(const std::string& key, double mostSeconds = 10) {
        // Only the loop's own half-second waits are counted. With the default limit it throws when
        // the count stands at 10.5, after 21 waits.
        for (double waited = 0; !Says(key); waited += 0.5) {
            if (waited > mostSeconds)
                throw Testing::DriveError("The tutorial never said " + key);
            if (game->CanTap("OkButton"))
                game->Tap("OkButton");
            game->Wait(0.5);
        }
        Tap("GreenButton");
    }

    /// A player who follows the HUD's arrow must end up at this button.
    void FollowArrowTo(const std::string& button) {
        const SceneObject& arrow = The<HUDView>().AttentionArrow->Object();
        EXPECT_TRUE(arrow.IsActiveInHierarchy()) << button;
        // Only x is compared, so the arrow may hover above or below the button.
        EXPECT_NEAR(arrow.Position().x, SceneObject::Find(button)->Position().x, 1) << button;
        Tap(button);
    }

    /// From the list that the shop is showing.
    void Buy(const std::string& name, int u, int v) {
        // The dot and the spaces fence the name in, so an entry that merely contains it as part of
        // a longer name doesn't match.
        for (const std::string& path : game->Tappable())
            if (path.find(". " + name + " ") != std::string::npos) {
                Tap(path);
                break;
            }
        Tap("BuildButton");
        // The builder decides where the preview first appears, so the drag has to start from its
        // current cell.
        const GridIndex preview = Ref<GridTile>(The<Builder>().currentTile())->index();
        game->DragCell(preview.u, preview.v, plot.u + u, plot.v + v);
        Tap("OKButton");
    }

    void SpeedUp(int u, int v, const std::string& button) {
        game->TapCell(plot.u + u, plot.v + v);
        Tap(button);
    }

    void DrawRoad() {
        Tap("RoadButton");
        for (int u = 0; u < PlotSize.u; ++u)
            game->TapCell(plot.u + u, plot.v + 2);
        Tap("OKButton");
    }

    bool HasArrow(int u, int v) const {
        // The cell must hold a tile, since the result of TileAt is dereferenced. A tile without an
        // icon counts as having no arrow.
        const auto* icon =
            GridTileIcon::Instance(*The<IsometricGrid>().TileAt({plot.u + u, plot.v + v})).currentIconInfo();
        return icon && icon->Key == MTRBuilding::MovingArrowIconKey;
    }

    /// Starts, and finds free grass between the rocks.
    void Arrive() {
        StartOnIsland();
        IsometricGrid& grid = The<IsometricGrid>();
        // All 7 * 3 = 21 cells have to be unlocked land with no tile on them.
        const auto isFree = [&](GridIndex corner) {
            for (int u = corner.u; u < corner.u + PlotSize.u; ++u)
                for (int v = corner.v; v < corner.v + PlotSize.v; ++v)
                    if (!grid.Item(u, v).Unlocked() || grid.Item(u, v).Type() != int(ElementType::Land) ||
                        grid.TileAt({u, v}))
                        return false;
            return true;
        };
        // Tries (36, 64) to (42, 64) first, then rows from u = 32 to 42, so (32, 65) follows (42,
        // 64).
        for (plot = {36, 64}; !isFree(plot);)
            plot = plot.u < 42 ? GridIndex{plot.u + 1, plot.v} : GridIndex{32, plot.v + 1};
    }

    void PlayUpToTheHouse() {
        Arrive();
        Read("tutorial_start");
        Read("tutorial_build_house");
        FollowArrowTo("ShopButton");
        Buy("cottage", 0, 1);
        Read("tutorial_speedup_house");
    }

    void PlayToSuccess() {
        PlayUpToTheHouse();
        SpeedUp(0, 1, "SpeedupGoldButton");
        Read("tutorial_build_road");
        FollowArrowTo("RoadsButton");
        DrawRoad();

        Read("tutorial_power_needed");
        FollowArrowTo("ShopButton");
        Buy("windmill", 1, 1);
        Read("tutorial_speedup_windmill");
        // The house was sped up with gold; this one uses cash, so both buttons get tapped.
        SpeedUp(1, 1, "SpeedupCashButton");

        Read("tutorial_build_decoration");
        FollowArrowTo("ShopButton");
        Buy("flower_bed", 2, 1);
        Read("tutorial_build_commercial");
        FollowArrowTo("ShopButton");
        Buy("vegetable_farm", 3, 0);

        Read("tutorial_city_advisor");
        FollowArrowTo("AdvisorButton");
        Tap("CloseButton");
        Read("tutorial_social");
        FollowArrowTo("SocialButton");
        Tap("CloseButton");
        Read("tutorial_complete");
        game->Wait(2);
    }

    GridIndex plot;
};

TEST_F(TutorialTest, ANewPlayerGetsToTheEndByTapsAlone) {
    PlayToSuccess();
    // IsFinished is already true while the time warp step is outstanding, as the state after the
    // restart shows.
    EXPECT_TRUE(The<MTRTutorialManager>().IsFinished());
    game->WaitUntil([] { return MTRGameState::Instance()->Population() > 0; }, "the first resident", 60);

    Restart();
    StartOnIsland();
    game->Wait(10);
    EXPECT_EQ(The<MTRTutorialManager>().state(), Step::TimewarpWait);
    EXPECT_FALSE(game->CanTap("QuitTutorialButton"));
    // Using the time warp without being prompted also completes the last step.
    Tap("TimewarpButton");
    game->Wait(2);
    EXPECT_EQ(The<MTRTutorialManager>().state(), Step::Finished);
}

TEST_F(TutorialTest, TheTimeWarpIsShownOnceAStaffedShopHasALongWait) {
    PlayToSuccess();
    MTRGameState::Instance()->SetLevel(4);
    for (const auto& [tab, name, u, v] :
         {std::tuple{"ResidentialButton", "townhouse", 6, 1}, {"CommercialButton", "ice_cream_parlour", 5, 1}}) {
        game->Wait(1);
        // Popups can follow one another, so they are closed until none is left before the shop is
        // opened.
        while (game->CanTap("OkButton"))
            Tap("OkButton");
        Tap("ShopButton");
        Tap(tab);
        Buy(name, u, v);
    }
    EXPECT_EQ(The<MTRTutorialManager>().state(), Step::TimewarpWait);
    // The hint depends on the shop being staffed, hence a limit of 300 seconds instead of 10.
    Read("tutorial_timewarp", 300);
    FollowArrowTo("TimewarpButton");
    game->Wait(2);
    EXPECT_EQ(The<MTRTutorialManager>().state(), Step::Finished);
}

TEST_F(TutorialTest, AnIgnoredMessageComesBackTwentySecondsAfterItWasClosed) {
    Arrive();
    Read("tutorial_start");
    // The message is still there after a minute on screen; the twenty seconds start only when Read
    // closes it.
    game->Wait(60);
    Read("tutorial_build_house");
    // The closing tap in Read has already waited 0.5 seconds, so the two checks fall at about 17.5
    // and 20.5 seconds after closing.
    game->Wait(17);
    EXPECT_FALSE(Says("tutorial_build_house"));
    game->Wait(3);
    EXPECT_TRUE(Says("tutorial_build_house"));
}

TEST_F(TutorialTest, QuittingTakesTheArrowOffTheHouseAndEndsTheMessages) {
    PlayUpToTheHouse();
    EXPECT_TRUE(HasArrow(0, 1));
    Tap("QuitTutorialButton");
    Tap("GreenButton");
    EXPECT_FALSE(HasArrow(0, 1));
    // Twice the twenty seconds after which an ignored message would come back.
    game->Wait(40);
    EXPECT_FALSE(game->CanTap("GreenButton"));
}

TEST_F(TutorialTest, ItGoesOnWhenTheHouseItPointedAtIsGone) {
    PlayUpToTheHouse();
    The<Builder>().DestroyTile(The<IsometricGrid>().TileAt({plot.u, plot.v + 1}));
    // The step isn't left when its house goes: the message returns within the 25 seconds allowed,
    // and a cottage on another cell then satisfies it.
    Read("tutorial_speedup_house", 25);
    Tap("ShopButton");
    Tap("ResidentialButton");
    Buy("cottage", 1, 1);
    SpeedUp(1, 1, "SpeedupGoldButton");
    Read("tutorial_build_road");
}

TEST_F(TutorialTest, AStoredStepThatDoesNotExistStartsOver) {
    // The value has to be stored before the game starts, because that is when the tutorial picks
    // up its step.
    Storage::Get(StorageLifecycle::Game).GetDictionary("Tutorial").Set("tutorialState", 20);
    StartOnIsland();
    Read("tutorial_start");
}

} // namespace
} // namespace MTR
