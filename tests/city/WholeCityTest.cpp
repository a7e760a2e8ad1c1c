/*
 * Plays whole cities through the game's own controls and checks that the books still balance. One
 * test follows a fixed story from the first road to bought land, mostly by taps and drags. The
 * other makes up to 500 random moves per seed and compares the totals with the buildings after
 * each one. Both lean on CityTest for starting, restarting and the final sums. Restarts replace
 * the game's objects, so buildings are looked up again after them.
 */
#include "city/CityTest.h"
#include "city/buildings/MTRCommercialBuilding.h"
#include "core/scheduling/Timing.h"
#include "ui/currency/MoreCashGoldPopupState.h"
#include "ui/hud/HUDConfirmState.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/GridTileIcon.h"

#include <random>

namespace Testing {
namespace {

class WholeCityTest : public CityTest {
protected:
    /// Drags the preview to the cell and pays for it.
    void Buy(const std::string& name, GridIndex cell) {
        Controller().StartBuilding(TemplateNamed(name));
        game->Wait(1);
        // The preview appears at a cell of the game's choosing, so the drag has to start from
        // wherever it stands now.
        const GridIndex from = Rules().currentTile()->index();
        game->DragCell(from.u, from.v, cell.u, cell.v);
        Press("OKButton");
        ASSERT_TRUE(At(cell)) << name;
        ClosePopups();
    }
};

TEST_F(WholeCityTest, ACityIsBuiltPeopledAndStaffedEarnsLevelsUpAndBuysLand) {
    StartCity();
    Controller().StartBuildingRoad(TemplateNamed("Road"));
    // Eight cells at v = 70, directly beside the cottages and the farm, which are placed at v =
    // 69.
    for (int u = 36; u <= 43; ++u)
        game->TapCell(u, 70);
    Press("OKButton");
    Buy("cottage", {36, 69});
    Buy("cottage", {37, 69});
    Buy("vegetable_farm", {42, 69});
    Buy("windmill", {38, 65});

    RestartCity(3600);
    // Two cottages with room for 6 residents each.
    EXPECT_EQ(City().Housing(), 12);
    Live(180);
    const auto& farm = *At<MTRCommercialBuilding>({42, 69});
    EXPECT_EQ(City().PowerConsumption(), City().PowerNeeded());
    EXPECT_EQ(City().Population(), 12);
    EXPECT_EQ(City().Employees(), farm.maxEmployeesBaseValue);

    // Each round warps through one whole profit cycle of the farm and collects by tapping its
    // icon. The cap of 200 turns a city that stops gaining experience into a failure, not an
    // endless loop.
    for (int warps = 0; City().Level() < 2; ++warps) {
        ASSERT_LT(warps, 200);
        ClosePopups();
        Controller().StartSpeedup(farm.profitTime);
        game->WaitUntil([] { return !Controller().IsTimeSpeedupActive(); }, "the end of the warp");
        ClosePopups();
        const Decimal earned = City().CurrenciesEarned().GetValue("Cash");
        game->Tap(*GridTileIcon::Instance(farm).icon());
        EXPECT_GT(City().CurrenciesEarned().GetValue("Cash"), earned);
    }
    game->WaitUntil([&] { return game->Shows("level 2"); }, "the level-up popup", 2);
    ClosePopups();

    City().GiveCurrencies(Cash(94000));
    game->Tap(Land().GetBlock(5, 6)->BuySign()->Object());
    Press("CashButton");
    EXPECT_TRUE(Land().IsUnlockedAt({55, 65}));
    ClosePopups();
    Buy("oak_tree", {57, 63});
    ExpectTotalsToAgreeWithBuildings();
}

/// Plays at random, with a source of chance of its own that outlasts the game's restarts.
class RandomCityTest : public CityTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // Gives 0 to limit - 1, so `limit` must be above zero. The engine's sequence is fixed by the
    // standard, and a plain remainder keeps the moves equal for a seed on every library, which
    // uniform_int_distribution does not promise.
    int Below(int limit) { return int(chance() % unsigned(limit)); }
    /// A quarter of the starting land, so that things meet.
    GridIndex AnyCell() { return {32 + Below(12), 62 + Below(12)}; }

    /// Null when the drawn one cannot be worked on.
    MTRBuilding* AnyBuilding() {
        std::vector<MTRBuilding*> own = SceneObject::FindAll<MTRBuilding>();
        std::erase_if(own, [](const MTRBuilding* building) { return !building->destructible; });
        return own.empty() ? nullptr : own[Below(int(own.size()))];
    }

    // Settles whatever is in hand: flips a building half the time, lets 0 to 3 seconds pass and
    // presses OK in 7 of 8 cases. If the bar is still up, because OK was skipped or refused, it
    // cancels, so the next move starts with empty hands.
    void Confirm() {
        auto& bar = *PopupManager::Instance()->fsm->GetState<HUDConfirmState>();
        if (Rules().isBuilding() && Below(2))
            bar.FlipClicked();
        // Work ends, and the layout is saved, while something is in hand.
        Live(Below(4));
        if (Below(8))
            bar.OKClicked();
        if (PopupManager::Instance()->fsm->IsCurrentState(&bar))
            bar.CancelClicked();
    }

    void BuildSomething() {
        std::vector<MTRBuilding*> offers(Stats().AllBuildings().begin(), Stats().AllBuildings().end());
        // At least one offer must remain, since the draw below cannot choose from none.
        std::erase_if(offers, [](const MTRBuilding* offer) { return !offer->IsUnlocked(); });
        Controller().StartBuilding(offers[Below(int(offers.size()))]->Template());
        Rules().UpdateBuild(AnyCell());
        Confirm();
    }

    void ChangeRoads() {
        if (GridTile* tile = Grid().TileAt(AnyCell()); tile && tile->road())
            return Rules().DestroyTile(tile);
        Controller().StartBuildingRoad(TemplateNamed("Road"));
        const GridIndex start = AnyCell();
        // Lays 1 to 4 cells, from the far end back to `start`: a draw of 2 covers u + 2, u + 1 and
        // u.
        for (int step = Below(4); step >= 0; --step)
            Rules().UpdateRoad({start.u + step, start.v});
        Confirm();
    }

    void WorkOn(MTRBuilding& building) {
        const int choice = Below(8);
        // Unfinished work is always completed when its building is drawn. A normal building is
        // demolished in 1 case of 8, and moved, upgraded or clicked in 2 of 8 each.
        if (building.state() != BuildingState::Normal || choice == 0) {
            building.FinishConstruction();
            building.FinishUpgrade();
        } else if (choice == 1) {
            building.StartDemolishing();
        } else if (choice < 4) {
            Controller().StartMoving(building.Object());
            Rules().UpdateBuild(AnyCell());
            Confirm();
        } else if (choice < 6) {
            building.StartUpgrade();
        } else {
            building.ClickHandler(building.Object());
        }
    }

    void MakeAMove() {
        // Out of 100 moves, about 25 build, 10 change roads, 5 give cash, 3 restart, 2 skip time
        // and 55 work on a building. That last share does nothing when no building can be worked
        // on.
        const int choice = Below(100);
        if (choice < 25)
            BuildSomething();
        else if (choice < 35)
            ChangeRoads();
        else if (choice < 40)
            City().GiveCurrencies(Cash(Below(60000)));
        else if (choice < 43)
            RestartCity(Below(2) ? Below(60) : Below(20000));
        else if (choice < 45)
            game->Skip(Below(2000));
        else if (MTRBuilding* building = AnyBuilding())
            WorkOn(*building);
    }

    std::mt19937 chance{GetParam()};
};

TEST_P(RandomCityTest, EveryTotalAgreesWithTheBuildingsAndNothingIsOwed) {
    StartCity();
    int mostEmployees = 0;
    // Stops at the first failure, so the trace names the move that broke the city and later moves
    // do not bury it.
    for (int move = 0; move < 500 && !HasFailure(); ++move) {
        SCOPED_TRACE("move " + std::to_string(move));
        MakeAMove();
        if (MoreCashGoldPopupState::Instance()->IsShown())
            MoreCashGoldPopupState::Instance()->ClosePopup(false, false);
        Live(1 + Below(5));
        ClosePopups();
        // The routines of removed buildings end at their next step.
        TakeLogged("that has been destroyed.");

        ExpectTotalsToAgreeWithBuildings();
        EXPECT_GE(Has("Cash"), 0);
        EXPECT_GE(Has("Gold"), 0);
        // The highest count is kept because the city may well have lost its staff again by the
        // last move.
        mostEmployees = std::max(mostEmployees, City().Employees());
    }
    // Or the run has proved little.
    EXPECT_GT(mostEmployees, 0);
    EXPECT_GE(City().Level(), 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomCityTest, ::testing::Values(1u, 2u, 3u));

} // namespace
} // namespace Testing
