/*
 * Builds test cities by driving the real game as a player would, then hands the same city to each
 * benchmark. The first opening of an extent starts a game, buys land, clears scenery, draws
 * streets, places buildings, quits and copies the saved files aside. Each opening then puts those
 * copies and the clock back and starts the game on them. Only one game runs at a time: the helpers
 * reach it through the game's own singletons, so they need a started game that has arrived on the
 * island.
 */
#include "bench/BenchCity.h"

#include "app/Game.h"
#include "city/buildings/MTRBuilding.h"
#include "city/land/MTRExpansions.h"
#include "city/scenery/MTRScenery.h"
#include "city/state/MTRGameStats.h"
#include "engine/base/Browser.h"
#include "engine/base/Directories.h"
#include "engine/base/Process.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/drive/Town.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"
#include "world/roads/Road.h"
#include "world/vehicles/Vehicle.h"

#include <filesystem>
#include <iostream>
#include <map>

using namespace MTR;

namespace Bench {
namespace {

// Streets run along u on every third row, so that each row of buildings between two of them faces one.
constexpr int StreetEvery = 3;
// Cross streets along v, so that traffic can get from one street to the next.
constexpr int CrossStreetEvery = 12;
// Long enough for the traffic to fill the streets.
constexpr double TrafficSeconds = 20;
// The blocks of a quarter city, around the starting land.
constexpr int QuarterFirstBlockU = 1, QuarterFirstBlockV = 4, QuarterBlocks = 5;

// Taken in turn for the free 2 x 2 plots; the list has 16 names, so the 17th plot starts again at
// the first.
constexpr const char* LargeBuildings[] = {
    "apartment_block",    "vegetable_farm", "family_house",    "school",        "villa",     "gas_station",
    "solar_farm",         "cinema",         "hospital",        "loft_building", "duck_pond", "library",
    "terrace_apartments", "bowling_alley",  "fire_department", "condo_tower",
};
// For single free cells in plots that can't take a large building.
constexpr const char* SmallBuildings[] = {
    "cottage", "bakery", "townhouse", "flower_kiosk", "oak_tree", "pizzeria", "windmill", "post_office",
};

// Owns one city for each extent until CloseAll, so that an extent is laid out once per run.
std::map<Extent, std::unique_ptr<City>>& Cities() {
    static std::map<Extent, std::unique_ptr<City>> cities;
    return cities;
}

// Doesn't own the city. It is returned by reference so that callers can set it, and is null while
// no city is open.
City*& OpenCity() {
    static City* open = nullptr;
    return open;
}

IsometricIsland& Island() {
    return *MTRGameStats::Instance()->island;
}

IsometricGrid& Grid() {
    return *Island().grid();
}

// A quarter takes the blocks with U from 1 to 5 and V from 4 to 8, 25 at most.
bool Wanted(const ExpansionBlock& block, Extent extent) {
    return extent == Extent::Full ||
           (block.U() >= QuarterFirstBlockU && block.U() < QuarterFirstBlockU + QuarterBlocks &&
            block.V() >= QuarterFirstBlockV && block.V() < QuarterFirstBlockV + QuarterBlocks);
}

/// Each block once a neighbour is bought, as a player must.
int BuyLand(Extent extent) {
    MTRExpansions& land = *MTRGameStats::Instance()->expansions;
    // Passes over the blocks repeat until one buys nothing, because a block that is skipped now
    // may gain a bought neighbour later in the same pass.
    for (bool bought = true; bought;) {
        bought = false;
        for (ExpansionBlock* block : land.Blocks()) {
            if (block->Unlocked() || !Wanted(*block, extent))
                continue;
            const bool nextToBought =
                std::ranges::any_of(std::initializer_list<std::pair<int, int>>{{-1, 0}, {1, 0}, {0, -1}, {0, 1}},
                                    [&](const std::pair<int, int>& step) {
                                        // There may be no block at that place, so null counts as
                                        // not bought.
                                        const ExpansionBlock* next =
                                            land.GetBlock(block->U() + step.first, block->V() + step.second);
                                        return next && next->Unlocked();
                                    });
            if (nextToBought) {
                land.UnlockBlock(*block, Currencies::Zero());
                // A block of open sea is not for sale.
                bought = bought || block->Unlocked();
            }
        }
    }
    // A quarter leaves land unbought on purpose, so only the full extent is checked.
    if (extent == Extent::Full && land.HaveExpansionsLeft())
        throw std::logic_error("land is left for sale");
    return land.UnlockedBlocks();
}

// Must run after the land is bought and before anything is built: it looks at unlocked cells only,
// and a tile left standing would break a street or block a plot.
void ClearRocks() {
    for (MTRScenery* rock : SceneObject::FindAll<MTRScenery>())
        if (rock->Tile()->element()->Unlocked())
            Island().builder()->DestroyTile(rock->Tile());
}

// A cell that already has a road counts as free, so that a cross street runs on through the
// streets drawn before it.
bool TakesWay(GridIndex cell) {
    if (!Grid().Contains(cell))
        return false;
    const GridElement& element = Grid().Item(cell);
    const GridTile* tile = element.Tile();
    return element.Type() == ElementType::Land && element.Unlocked() && (!tile || tile->road());
}

// Every cell of the area must be free; unlike for a way, a road blocks it.
bool TakesBuilding(const Footprint& area) {
    for (const GridIndex cell : area) {
        if (!Grid().Contains(cell))
            return false;
        const GridElement& element = Grid().Item(cell);
        if (element.Type() != ElementType::Land || !element.Unlocked() || element.Tile())
            return false;
    }
    return true;
}

/// Every stretch of buildable land along the line, from `first` on in steps of `step`.
void DrawStreet(Testing::Town& town, GridIndex first, GridIndex step) {
    const GridSize size = Grid().Size();
    std::optional<GridIndex> start;
    GridIndex last = first;
    for (GridIndex cell = first; cell.u < size.u && cell.v < size.v; cell = {cell.u + step.u, cell.v + step.v}) {
        if (TakesWay(cell)) {
            if (!start)
                start = cell;
            last = cell;
            continue;
        }
        // With cells 4 to 6 free and 7 blocked, the way is drawn from 4 to 6 on reaching 7. A
        // single free cell has start equal to last and gets no way.
        if (start && *start != last)
            town.DrawWay("Road", {*start, last});
        start.reset();
    }
    // A stretch that runs up to the grid's edge meets no blocked cell to end it.
    if (start && *start != last)
        town.DrawWay("Road", {*start, last});
}

void PlaceBuildings(Testing::Town& town) {
    const GridSize size = Grid().Size();
    std::size_t large = 0, small = 0;
    // Streets lie on v = 0, 3, 6 and so on, and the plots are anchored at v = 2, 5, 8, one row
    // before the next street.
    for (int v = StreetEvery - 1; v < size.v; v += StreetEvery) {
        for (int u = 1; u < size.u; u += 2) {
            if (TakesBuilding({{u, v}, {2, 2}})) {
                town.Place(LargeBuildings[large++ % std::size(LargeBuildings)], {u, v});
                continue;
            }
            // The plot is partly taken, for example by a cross street, so its cells are tried one
            // by one.
            for (const GridIndex cell : Footprint{{u, v}, {2, 2}})
                if (TakesBuilding({cell, {1, 1}}))
                    town.Place(SmallBuildings[small++ % std::size(SmallBuildings)], cell);
        }
    }
}

} // namespace

City::City(Extent extent) : extent(extent) {
    data = folder.Path() / "data";
    cache = folder.Path() / "cache";
    config = folder.Path() / "config";
}

City& City::Open(Extent extent) {
    if (City* open = OpenCity())
        open->Kill();
    std::unique_ptr<City>& city = Cities()[extent];
    if (!city) {
        // The constructor is private, which rules out std::make_unique.
        city.reset(new City(extent));
        city->Install();
        city->game.emplace(city->clock, StartGame);
        OpenCity() = city.get();
        city->LayOut();
        city->game->Quit();
        city->Kill();
        // Copied only once the game has quit and is gone, so that nothing writes to the files any
        // more.
        city->KeepLaidOut();
    }
    // Done after the first laying out too, so that the first benchmark starts just as later ones
    // do.
    city->Restore();
    city->StartFromFiles();
    return *city;
}

void City::CloseAll() {
    if (City* open = OpenCity())
        open->Kill();
    Cities().clear();
}

// This city stays out of the map, and its paths are replaced before Install hands them to the
// game, so the files outlive it in the given folder.
CityFigures City::PrepareForWindow(const std::string& base) {
    City city(Extent::Full);
    city.data = base + "/share/harborview";
    city.cache = base + "/cache/harborview";
    city.config = base + "/config/harborview";
    city.Install();
    city.game.emplace(city.clock, StartGame);
    city.LayOut();
    city.game->Quit();
    city.Kill();
    return city.figures;
}

// The cache isn't copied, so it carries over from one start to the next. A folder that the game
// never made is skipped.
void City::KeepLaidOut() {
    laidOutClock = *clock;
    for (const std::string& folder : {data, config})
        if (std::filesystem::exists(folder))
            std::filesystem::copy(folder, folder + ".laid-out", std::filesystem::copy_options::recursive);
}

void City::Restore() {
    *clock = laidOutClock;
    for (const std::string& folder : {data, config}) {
        // Removed first, so that files written since the laying out don't linger among the
        // restored ones.
        std::filesystem::remove_all(folder);
        if (std::filesystem::exists(folder + ".laid-out"))
            std::filesystem::copy(folder + ".laid-out", folder, std::filesystem::copy_options::recursive);
    }
}

void City::Install() const {
    Vantor::Process::Reset();
    Vantor::Clock::Install(clock);
    // The same seed at each start keeps the runs comparable.
    Vantor::Random::Seed(Testing::Driver::DefaultSeed);
    Vantor::Directories::Install(
        {.data = data, .cache = cache, .config = config, .assets = HARBORVIEW_SOURCE_DIR "/assets"});
    Vantor::Browser::InstallOpener([](const std::string&) {});
    Vantor::Log::MessageReceived().Add([](Vantor::LogType type, const std::string& text) {
        if (type >= Vantor::LogType::Error)
            std::cerr << "harborview-bench: " << text << '\n';
    });
}

void City::StartFromFiles(bool settle) {
    Install();
    game.emplace(clock, StartGame);
    OpenCity() = this;
    game->WaitUntilTappable("PlayButton");
    game->Tap("PlayButton");
    game->WaitUntil([] { return Vantor::Scenes::ActiveName() == "Island"; }, "the island");
    if (settle)
        game->Wait(TrafficSeconds);
}

void City::Kill() {
    game.reset();
    Vantor::Stage::Current().RemoveAll();
    Vantor::Process::Reset();
    // Another city may be the open one, or none, as in PrepareForWindow.
    if (OpenCity() == this)
        OpenCity() = nullptr;
}

void City::LayOut() {
    game->WaitUntilTappable("PlayButton");
    game->Tap("PlayButton");
    game->WaitUntil([] { return Vantor::Scenes::ActiveName() == "Island"; }, "the island");
    game->Wait(1);

    Testing::Town town(*game);
    // Nothing is bought or built for a new game, so its figures are those of the starting land.
    if (extent == Extent::New) {
        figures = CountCity();
        return;
    }
    figures.landBlocks = BuyLand(extent);
    ClearRocks();
    const GridSize size = Grid().Size();
    for (int v = 0; v < size.v; v += StreetEvery)
        DrawStreet(town, {0, v}, {1, 0});
    for (int u = 0; u < size.u; u += CrossStreetEvery)
        DrawStreet(town, {u, 0}, {0, 1});
    PlaceBuildings(town);
    town.DismissPopups();
    game->Wait(TrafficSeconds);

    // The land blocks were already set from BuyLand; only buildings and ways are taken from this
    // count.
    const CityFigures counted = CountCity();
    figures.buildings = counted.buildings;
    figures.wayPieces = counted.wayPieces;
}

void City::ZoomOutFully() {
    Vantor::Camera& camera = *Vantor::Camera::Main();
    // No camera has size -1, so the wheel turns at least once. With sizes 5, 8, 8 the second turn
    // changes nothing and ends the loop.
    for (float size = -1; size != camera.orthographicSize;) {
        size = camera.orthographicSize;
        game->Wheel(-10);
        game->Wait(0.5);
    }
}

CityFigures CountCity() {
    CityFigures figures;
    figures.landBlocks = MTRGameStats::Instance()->expansions->UnlockedBlocks();
    // Scenery found among the buildings adds 0.
    for (const MTRBuilding* building : SceneObject::FindAll<MTRBuilding>())
        figures.buildings += dynamic_cast<const MTRScenery*>(building) ? 0 : 1;
    figures.wayPieces = int(SceneObject::FindAll<Road>().size());
    return figures;
}

int CountTraffic() {
    return int(SceneObject::FindAll<Vehicle>().size());
}

} // namespace Bench
