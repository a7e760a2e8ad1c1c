/*
 * Sets up a city by calling the island's Builder directly instead of tapping through the shop.
 * Names are turned into templates first, so an unknown one throws a DriveError before the builder
 * is touched. Drawing, placing and removing each let game time pass before they return, so that
 * the next call meets a settled grid. The island must be running before a Town is made, because
 * what is looked up on it is dereferenced unchecked.
 */
#include "support/drive/Town.h"

#include "city/scenery/MTRScenery.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "ui/popups/FindOnIsland.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/grid/SceneObjectManager.h"
#include "world/placement/Builder.h"

using namespace MTR;

namespace Testing {
namespace {

constexpr double SettleSeconds = 0.1;
constexpr double PopupSeconds = 0.5;

constexpr struct {
    const char* name;
    GridIndex anchor;
} BusyTownBuildings[] = {
    {"solar_farm", {35, 65}},     {"fire_department", {35, 67}}, {"apartment_block", {38, 65}},
    {"hospital", {38, 67}},       {"villa", {41, 65}},           {"school", {41, 67}},
    {"police_station", {44, 67}}, {"fountain", {45, 67}},        {"row_houses", {35, 69}},
    {"cafe", {38, 69}},           {"bungalow", {41, 69}},        {"grocery", {44, 69}},
    {"bakery", {45, 69}},         {"cottage", {34, 71}},         {"townhouse", {35, 71}},
    {"chapel", {38, 71}},         {"brownstone", {41, 71}},      {"pizzeria", {43, 71}},
    {"townhouse", {45, 71}},      {"oak_tree", {34, 73}},        {"row_houses", {38, 73}},
    {"wind_turbine", {32, 64}},   {"wind_turbine", {32, 67}},    {"townhouse", {47, 69}},
    {"brownstone", {36, 62}},     {"cottage", {41, 62}},         {"townhouse", {43, 62}},
};

IsometricIsland& Island() {
    return *FindOnIsland<IsometricIsland>();
}

Template TemplateNamed(const std::string& name) {
    const Template source = SceneObjectManager::Instance()->GetTemplateWithName(name);
    if (!source)
        throw DriveError("there is no template named " + name);
    return source;
}

// Goes along u until it matches, then along v, so {30, 60} to {32, 61} passes {31, 60} and {32,
// 60}. The two cells must differ: equal ones would still give a step, to the north.
GridIndex StepTowards(GridIndex from, GridIndex to) {
    if (from.u != to.u)
        return from.Step(from.u < to.u ? Direction::East : Direction::West);
    return from.Step(from.v < to.v ? Direction::South : Direction::North);
}

} // namespace

Town::Town(Driver& game) : game(game) {
    FindOnIsland<MTRTutorialManager>()->QuitTutorial();
    for (MTRScenery* rock : SceneObject::FindAll<MTRScenery>())
        Island().builder()->DestroyTile(rock->Tile());
    DismissPopups();
}

// Needs at least one corner. From {39, 62} to {39, 75} it hands the builder 14 cells, both ends
// included.
void Town::DrawWay(const std::string& name, const std::vector<GridIndex>& corners) {
    Builder& builder = *Island().builder();
    builder.BeginRoad(TemplateNamed(name));
    GridIndex cell = corners.front();
    // The loop below starts with the cell already on the first corner and so would never send it.
    builder.UpdateRoad(cell);
    for (const GridIndex corner : corners)
        while (cell != corner)
            builder.UpdateRoad(cell = StepTowards(cell, corner));
    builder.FinishRoad();
    game.Wait(SettleSeconds);
}

Building& Town::Place(const std::string& name, GridIndex anchor, bool mirrored) {
    if (!Island().builder()->BuildAt(TemplateNamed(name), anchor, mirrored, true))
        throw DriveError(name + " cannot stand at " + anchor.ToString());
    // Read back from the grid by its anchor, so the template must carry a Building component.
    Building& building = *Island().grid()->TileAt(anchor)->Object().GetComponent<Building>();
    game.Wait(SettleSeconds);
    // Only a building that was placed from a preview looks for its road by itself.
    building.OnAdjacentRoadsChanged(nullptr);
    if (!building.IsConstructed())
        building.FinishConstruction();
    // The reference is handed out only once the building counts as constructed, so callers can use
    // it straight away.
    game.WaitUntil([&] { return building.IsConstructed(); }, "the construction of " + name);
    return building;
}

void Town::Remove(GridIndex cell) {
    Island().builder()->DestroyTile(Island().grid()->TileAt(cell));
    game.Wait(SettleSeconds);
}

// Closes and waits at least once, even with nothing open, and goes on for as long as another popup
// has come up during the wait.
void Town::DismissPopups() {
    PopupManager& popups = *PopupManager::Instance();
    do {
        popups.CloseRecursive(false);
        game.Wait(PopupSeconds);
    } while (popups.PopupIsOpen());
}

void Town::LayOutBusyTown() {
    // The river goes first and the three long roads then cross it, at v 63, 68 and 72. The ring of
    // rails meets it at {39, 74}.
    DrawWay("River", {{39, 62}, {39, 75}});
    for (const int v : {63, 68, 72})
        DrawWay("Road", {{30, v}, {49, v}});
    for (const int u : {31, 36, 42, 48})
        DrawWay("Road", {{u, 63}, {u, 72}});
    // Nothing crosses its far side, where a train can therefore appear.
    DrawWay("Rail", {{33, 61}, {46, 61}, {46, 74}, {33, 74}, {33, 61}});
    DrawWay("Walkway", {{30, 70}, {49, 70}});
    DrawWay("Walkway", {{44, 70}, {44, 73}});
    DrawWay("Walkway", {{32, 75}, {32, 69}});
    DrawWay("Walkway", {{30, 60}, {49, 60}});

    // The ways must lie there by now, since Place has each building look for its road as it goes
    // in.
    for (const auto& [name, anchor] : BusyTownBuildings)
        Place(name, anchor);
    Place("train_station", StationCell);
    DismissPopups();
}

} // namespace Testing
