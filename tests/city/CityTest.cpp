/*
 * Gives city tests a running game and shortcuts through it, from starting and restarting to
 * building, unlocking land and passing time. Starts and restarts go through EnterIsland, which
 * sets English, and then close popups, so a test begins with a clear view of the island. The
 * shortcuts act on the game's own builder and state singletons, so rules and totals react as they
 * do in play. StartKeptCity needs an earlier RestartAndKeepCity, whose files and clock it puts
 * back. The closing check recomputes the totals from the buildings themselves.
 */
#include "city/CityTest.h"

#include "app/catalogue/BuildingTemplates.h"
#include "city/buildings/MTRCommercialBuilding.h"
#include "city/buildings/MTRCommunityBuilding.h"
#include "city/buildings/MTRPowerBuilding.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "city/scenery/MTRScenery.h"
#include "life/settings/MTRSettings.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "ui/language/Language.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/IsometricIsland.h"

namespace Testing {

void CityTest::EnterIsland() {
    StartOnIsland();
    MTRSettings::Instance().SetLanguage(Language::English);
}

void CityTest::StartCity() {
    EnterIsland();
    Controller().Object().GetComponent<MTRTutorialManager>()->QuitTutorial();
    // Rocks on locked land stay where they are; only tiles whose element is unlocked are emptied.
    for (const MTRScenery* rock : SceneObject::FindAll<MTRScenery>())
        if (rock->Tile()->element()->Unlocked())
            Rules().DestroyTile(rock->Tile());
    ClosePopups();
}

void CityTest::RestartCity(double secondsAway) {
    Restart(secondsAway);
    EnterIsland();
    ClosePopups();
    EXPECT_EQ(TakeLogged("gamestate value"), 0) << "the start had to repair a total";
}

void CityTest::RestartAndKeepCity() {
    Restart();
    // Replaces any folder kept before. Files and clock are both copied ahead of EnterIsland, since
    // the game then runs on and leaves the moment of the quit behind.
    keptFiles.emplace();
    for (const char* files : {"data", "config"})
        if (std::filesystem::exists(folder.Path() / files))
            std::filesystem::copy(folder.Path() / files, keptFiles->Path() / files,
                                  std::filesystem::copy_options::recursive);
    keptClock = *clock;
    EnterIsland();
    ClosePopups();
}

void CityTest::StartKeptCity() {
    Kill();
    // The game reads its files at its first move, after this.
    for (const char* files : {"data", "config"}) {
        // Copying alone would leave files that the later city had added. A folder that was absent
        // when the city was kept stays absent.
        std::filesystem::remove_all(folder.Path() / files);
        if (std::filesystem::exists(keptFiles->Path() / files))
            std::filesystem::copy(keptFiles->Path() / files, folder.Path() / files,
                                  std::filesystem::copy_options::recursive);
    }
    *clock = keptClock;
    EnterIsland();
    ClosePopups();
}

IsometricGrid& CityTest::Grid() {
    return *Stats().island->grid();
}

Template CityTest::TemplateNamed(const std::string& name) {
    return SceneObjectManager::Instance()->GetTemplateWithName(name);
}

// Keeps to the builder's order of begin, update and finish, then completes the construction at
// once. A refused cell gives a null tile and throws, so callers never receive a missing building.
MTRBuilding& CityTest::BuildFinished(const Template& source, GridIndex cell) {
    Rules().BeginBuild(source);
    Rules().UpdateBuild(cell);
    const GridTile* tile = Rules().FinishBuild();
    if (!tile)
        throw std::logic_error(source.Name() + " cannot stand at " + cell.ToString());
    MTRBuilding& building = *tile->Object().GetComponent<MTRBuilding>();
    building.FinishConstruction();
    RunFrames(2);
    ClosePopups();
    return building;
}

// The defaults go in before `tune` runs, so it can override any of them, the price of 100 cash
// included. Without a name of their own, custom buildings all count as cottages.
Template CityTest::Custom(BuildingKind kind, const std::function<void(CatalogueEntry&)>& tune) {
    CatalogueEntry entry;
    entry.name = "cottage";
    entry.kind = kind;
    entry.gridSizeU = entry.gridSizeV = 1;
    entry.requiredGridType = ElementType::Land;
    entry.checkForRoad = false;
    entry.initialPurchasePrice = Cash(100);
    tune(entry);
    return BuildingTemplates::Make(entry);
}

void CityTest::DrawRoad(GridIndex from, GridIndex to) {
    Rules().BeginRoad(TemplateNamed("Road"));
    // Both ends count: {32, 70} to {47, 70} gives 47 - 32 + 1 = 16 by 1 cells, and equal ends give
    // one cell. `from` must not lie beyond `to` on either axis, or a size falls to zero or below.
    for (GridIndex cell : Footprint{to, {to.u - from.u + 1, to.v - from.v + 1}}) {
        if (At<MTRScenery>(cell))
            Rules().DestroyTile(Grid().TileAt(cell));
        Rules().UpdateRoad(cell);
    }
    Rules().FinishRoad();
}

void CityTest::Upgrade(MTRBuilding& building) {
    // Exactly the cost is given, so the upgrade does not eat into money the test has set up. A
    // failed ASSERT leaves only this function; the caller goes on, with the test marked as failed.
    City().GiveCurrencies(building.UpgradeCost());
    const int level = building.currentLevel;
    ASSERT_TRUE(building.StartUpgrade());
    building.FinishUpgrade();
    RunFrames(2);
    ClosePopups();
    ASSERT_EQ(building.currentLevel, level + 1);
}

void CityTest::UnlockLandAt(GridIndex cell) {
    const ExpansionBlock& target = *Land().GetBlockForIndex(cell);
    // Walks from block (4, 6), first along u and then along v, unlocking each block it enters at
    // no cost. For block (6, 7) that is (5, 6), (6, 6), (6, 7). A target that is already unlocked
    // ends the loop before its first step.
    for (GridIndex block(4, 6); !target.Unlocked();) {
        if (block.u != target.U())
            block.u += block.u < target.U() ? 1 : -1;
        else
            block.v += block.v < target.V() ? 1 : -1;
        Land().UnlockBlock(*Land().GetBlock(block.u, block.v), Currencies::Zero());
    }
}

void CityTest::Live(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        game->Skip(1 - FrameSeconds);
        RunFrames();
    }
}

void CityTest::ClosePopups() {
    // Closing one popup may bring up another, hence the loop; the limit of 200 keeps an endless
    // chain from hanging the test.
    for (int round = 0; round < 200 && PopupManager::Instance()->PopupIsOpen(); ++round)
        PopupManager::Instance()->CloseRecursive(false);
}

void CityTest::Press(const std::string& button) {
    game->WaitUntilTappable(button, 3);
    game->Tap(button);
    game->Wait(0.5);
}

std::string CityTest::IconOver(const Component& building) {
    const auto* shown = GridTileIcon::Instance(building).currentIconInfo();
    return shown ? shown->Key : "";
}

std::string CityTest::InfoOf(MTRBuilding& building) {
    bool requireRefresh = false;
    bool canSpeedup = false;
    return building.InfoText(requireRefresh, canSpeedup);
}

void CityTest::ExpectTotalsToAgreeWithBuildings() {
    // Happiness starts at 20 because a city without buildings already has that much; the other
    // totals start from nothing.
    std::map<std::string, int> sums{{"Happiness", 20}, {"Population", 0}, {"Housing", 0},          {"Employees", 0},
                                    {"Jobs", 0},       {"Power", 0},      {"PowerConsumption", 0}, {"PowerNeeded", 0}};
    for (MTRBuilding* building : SceneObject::FindAll<MTRBuilding>()) {
        // Whatever a site or a ruin claims to have, it counts for nothing.
        if (building->state() != BuildingState::Normal)
            continue;
        // A community building that wants a road and has none gives no happiness, though its power
        // figures below still count. While it is being moved, HasRoad is asked in place of
        // CheckForRoad.
        const bool cutOff =
            dynamic_cast<MTRCommunityBuilding*>(building) && building->checkForRoad &&
            !(building->Tile()->status() == GridTile::Status::Moving ? building->HasRoad() : building->CheckForRoad());
        sums["Happiness"] += cutOff ? 0 : building->Happiness();
        sums["PowerConsumption"] += building->PowerConsumed();
        sums["PowerNeeded"] += building->PowerNeeded();
        if (const auto* house = dynamic_cast<MTRResidentialBuilding*>(building)) {
            sums["Population"] += house->People();
            sums["Housing"] += house->MaxPeople();
        } else if (const auto* shop = dynamic_cast<MTRCommercialBuilding*>(building)) {
            sums["Employees"] += shop->Employees();
            sums["Jobs"] += shop->MaxEmployees();
        } else if (const auto* plant = dynamic_cast<MTRPowerBuilding*>(building)) {
            sums["Power"] += plant->PowerProduction();
        }
    }
    // The fallback of -1 makes an absent total fail even where the sum is 0.
    for (const auto& [total, sum] : sums)
        EXPECT_EQ(City().Get(total, -1), sum) << total;
}

} // namespace Testing
