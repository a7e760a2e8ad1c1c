/*
 * Plays a started city through buttons, cells, the wheel and drags, then checks what the grid,
 * buildings, roads and camera hold. The fixture first ends the tutorial and clears the land,
 * because the tests build there by fixed cell numbers. Coming back goes through a restart, so
 * later checks see what the new run loaded, not what the old one held in memory.
 */
#include "app/island/WayTemplates.h"
#include "city/buildings/MTRBuilding.h"
#include "city/controller/Harborview.h"
#include "engine/render/Camera.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "support/drive/GameTest.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"
#include "world/roads/Road.h"

namespace Testing {

using namespace MTR;

/// The real island, played with the mouse and without the tutorial, on a part of the starting land that has been
/// cleared of rocks.
class IslandPlayTest : public GameTest {
protected:
    // A footprint starts at its highest cell and reaches toward lower indexes: this one covers
    // columns 33 to 46 and rows 63 to 74. The cells used below have to stay inside it.
    static constexpr Footprint Clearing{{46, 74}, {14, 12}};

    IslandPlayTest() {
        StartOnIsland();
        SceneObject::FindAll<MTRTutorialManager>().at(0)->QuitTutorial();
        for (GridIndex cell : Clearing)
            Island().builder()->DestroyTile(Grid().TileAt(cell));
    }

    // Looked up on each call, since a restart builds the island anew and a reference kept from
    // before would belong to the earlier run.
    static IsometricIsland& Island() { return *SceneObject::Find("/Island")->GetComponent<IsometricIsland>(); }
    static IsometricGrid& Grid() { return *Island().grid(); }
    static Harborview& City() { return *Harborview::Current(Island()); }
    static MTRBuilding* BuildingAt(GridIndex cell) {
        const GridTile* tile = Grid().TileAt(cell);
        return tile ? tile->Object().GetComponent<MTRBuilding>() : nullptr;
    }

    void Press(const std::string& button) {
        game->WaitUntilTappable(button);
        game->Tap(button);
        game->Wait(1);
    }

    // Needs a placement or a move under way: the drag has to begin on the cell where the builder's
    // current tile stands.
    void DragPreviewTo(GridIndex cell) {
        game->Wait(1);
        const GridIndex from = Island().builder()->currentTile()->index();
        game->DragCell(from.u, from.v, cell.u, cell.v);
    }

    void Draw(const Template& way, const Footprint& cells) {
        City().StartBuildingRoad(way);
        game->Wait(1);
        for (GridIndex cell : cells)
            game->TapCell(cell.u, cell.v);
        Press("OKButton");
    }

    // The fixture's constructor does not run again here, so neither the clearing nor the end of
    // the tutorial is repeated.
    void ComeBackAfter(double seconds) {
        Restart(seconds);
        StartOnIsland();
    }
};

TEST_F(IslandPlayTest, ABuildingIsPlacedMovedUpgradedAndDemolishedAcrossRestarts) {
    constexpr GridIndex First{36, 66}, Second{42, 70};
    constexpr double Hour = 3600;
    City().StartBuilding(SceneObjectManager::Instance()->GetTemplateWithName("cottage"));
    DragPreviewTo(First);
    Press("FlipButton");
    Press("OKButton");
    ASSERT_TRUE(BuildingAt(First));
    EXPECT_EQ(BuildingAt(First)->state(), BuildingState::Constructing);

    ComeBackAfter(Hour);
    EXPECT_EQ(BuildingAt(First)->state(), BuildingState::Normal);
    EXPECT_TRUE(BuildingAt(First)->Tile()->mirrored());
    City().StartMoving(BuildingAt(First)->Object());
    DragPreviewTo(Second);
    Press("OKButton");
    EXPECT_FALSE(BuildingAt(First));
    ASSERT_TRUE(BuildingAt(Second));
    ASSERT_TRUE(BuildingAt(Second)->StartUpgrade());

    ComeBackAfter(Hour);
    EXPECT_EQ(BuildingAt(Second)->CurrentLevel(), 1);
    City().StartDestroying();
    game->Wait(1);
    game->TapCell(Second.u, Second.v);
    Press("OKButton");
    EXPECT_EQ(BuildingAt(Second)->state(), BuildingState::Demolishing);

    ComeBackAfter(Hour);
    EXPECT_FALSE(BuildingAt(Second));
}

TEST_F(IslandPlayTest, EveryWayCrossesEveryOtherInBothDirections) {
    const std::vector<Template>& ways = WayTemplates::Get().plain;
    const int count = int(ways.size());
    // Lines lie two cells apart, so that parallel ways do not touch. With four ways, columns 36,
    // 38, 40 and 42 run through rows 64 to 72, and the second loop's rows 65 to 71 cross them all.
    for (int way = 0; way < count; ++way)
        Draw(ways[way], {{36 + 2 * way, 72}, {1, 9}});
    for (int way = 0; way < count; ++way)
        Draw(ways[way], {{43, 65 + 2 * way}, {9, 1}});

    ComeBackAfter(0);
    for (const auto [column, row] : Footprint{{count - 1, count - 1}, {count, count}}) {
        const GridIndex cell(36 + 2 * column, 65 + 2 * row);
        // A way's place in the list is also its bit. Column 2 and row 1 meet at cell (40, 67),
        // with bits 4 and 2, so a road of type 6 is sought. Where column equals row, a way crosses
        // itself.
        const int northSouth = 1 << column, eastWest = 1 << row;
        const Road* crossing = Road::GetRoadOfTypeAt(Grid(), cell, northSouth | eastWest, false);
        ASSERT_TRUE(crossing) << cell.ToString();
        for (Direction side : AllDirections) {
            const int way = side == Direction::North || side == Direction::South ? northSouth : eastWest;
            EXPECT_TRUE(crossing->IsDirectionAccessable(side, way, true)) << cell.ToString();
        }
    }
}

TEST_F(IslandPlayTest, TheWheelZoomsWithoutAPressAndADragPansTheIsland) {
    const Camera& camera = *Island().islandCamera;
    const float startSize = camera.orthographicSize;
    game->Wheel(3);
    game->Wait(1);
    EXPECT_LT(camera.orthographicSize, startSize - 100);

    const Vector2 from{640, 360}, to{760, 400};
    // Taken before the drag: the same point of the land has to end up under the pointer. The drag
    // is about 126 pixels long, so an island that stayed still would miss the limit of 15 by far.
    const Vector2 held = camera.ScreenToWorldPoint(from);
    game->Drag(from, to);
    EXPECT_NEAR((camera.WorldToScreenPoint(held) - to).Length(), 0, 15);
}

} // namespace Testing
