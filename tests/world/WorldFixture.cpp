/*
 * Builds a small island in code and gives tests the moves of a player on it: placing buildings,
 * drawing ways, letting time pass and restarting. Start() puts the scene together from the
 * templates made here, both for a new test and for Restart(), which carries the city over through
 * storage. A restart makes new objects, so buildings from before it must be fetched again, for
 * example with BuildingAt().
 */
#include "world/WorldFixture.h"

#include "core/scheduling/Scheduler.h"
#include "core/scheduling/Timing.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "world/building/Scenery.h"
#include "world/grid/GridOverlay.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/SceneObjectManager.h"
#include "world/input/IslandInput.h"
#include "world/placement/Destroyer.h"
#include "world/roads/Bridge.h"
#include "world/roads/Road.h"
#include "world/vehicles/VehicleManager.h"

namespace Testing {
namespace {

using Type = Road::RoadType;

constexpr int Cells = 40;

void AddTile(SceneObject& object, GridSize size) {
    object.AddComponent<SpriteRenderer>();
    auto& tile = object.AddComponent<GridTile>();
    tile.gridSizeU = size.u;
    tile.gridSizeV = size.v;
}

Template Picture(const std::string& name) {
    return Template(name, [](SceneObject& object) { object.AddComponent<SpriteRenderer>(); });
}

// The lambda copies its arguments, since the template may build objects after this call has
// returned. The building tests calculate with the base happiness of 20.
Template BuildingTemplate(const std::string& name, GridSize size, int constructionTime, int demolishTime) {
    return Template(name, [=](SceneObject& object) {
        AddTile(object, size);
        object.AddComponent<BoxCollider2D>(Rect{-40, 0, 80, 100});
        object.AddComponent<Clickable>();
        object.AddComponent<Serializing>();
        auto& building = object.AddComponent<TestBuilding>();
        building.constructionTemplate = Picture("site");
        building.constructionTime = constructionTime;
        building.demolishTime = demolishTime;
        building.checkForRoad = building.destructible = true;
        building.baseHappinessValue = 20;
    });
}

// Crossings are listed by the way that is met: first Road, then Path, then River. Road therefore
// leaves the first entry, its own, empty.
Template Way(const std::string& name, int type, int mask, std::array<Template, 4> crossings = {}, int length = 1) {
    return Template(name, [=](SceneObject& object) {
        AddTile(object, {length, 1});
        auto& road = object.AddComponent<Road>();
        road.type = type;
        road.interactionMask = mask;
        road.bridgeTemplates = crossings;
        if (type == Type::PathOverRoad) {
            auto& bridge = object.AddComponent<Bridge>();
            bridge.front = object.CreateChild("Front");
            bridge.raisedWay = Type::Path;
            bridge.deckHeight = 18;
        }
    });
}

std::vector<Template> Templates(int constructionTime, int demolishTime) {
    const Template footbridge = Way("Footbridge", Type::PathOverRoad, Type::Path);
    const Template roadBridge = Way("RoadBridge", Type::RoadOverWater, Type::Road);
    const Template rock("rock", [](SceneObject& object) {
        AddTile(object, {1, 1});
        object.AddComponent<Serializing>();
        object.AddComponent<Scenery>();
    });
    return {BuildingTemplate("house", {2, 2}, constructionTime, demolishTime),
            BuildingTemplate("barn", {3, 1}, constructionTime, demolishTime),
            BuildingTemplate("hut", {1, 1}, 0, 0),
            rock,
            Way("Road", Type::Road, 255, {nullptr, footbridge, roadBridge}),
            Way("Path", Type::Path, 255, {footbridge}),
            Way("River", Type::Water, 255, {roadBridge}),
            Way("Rail", Type::Rail, 255),
            Way("LongBridge", Type::Road, 255, {}, 3),
            footbridge,
            roadBridge};
}

std::string CellTypes() {
    std::string text;
    // Each row starts with water and ends in a line break instead of a comma: cell 39 closes the
    // first row and cell 40 opens the next with "0,".
    for (int cell = 0; cell < Cells * Cells; ++cell)
        text += cell % Cells == 0 ? "0," : cell % Cells == Cells - 1 ? "3\r\n" : "3,";
    return text;
}

} // namespace

void WorldTest::Start() {
    Stage::Build([this] {
        SceneObject& root = SceneObject::Create("Island");
        root.AddComponent<Timing>();
        root.AddComponent<Scheduler>();
        island = root.AddComponent<IsometricIsland>();
        island->islandBounds = {{0, -1000}, {4000, 2000, 100}};
        island->islandCamera = root.CreateChild("Camera").AddComponent<Camera>();
        island->upgradeLevelIcons = {Picture("level 0"), Picture("level 1")};
        root.AddComponent<SceneObjectManager>().additionalTemplates = Templates(ConstructionSeconds, DemolishSeconds);

        auto& grid = root.CreateChild("Grid").AddComponent<IsometricGrid>();
        // Has to match the rows and columns that CellTypes() writes.
        grid.sizeU = grid.sizeV = Cells;
        grid.elementTypes = CellTypes();
        grid.Object().AddComponent<GridOverlay>();
        // SavedLayout() reads the grid back under this key.
        grid.Object().AddComponent<Serializing>().StorageKey = "Grid";

        root.AddComponent<Builder>();
        root.AddComponent<Destroyer>();
        root.AddComponent<VehicleManager>();
        root.AddComponent<IslandInput>().island = island;
    });
    RunFrames();
}

void WorldTest::Restart(double secondsAway) {
    // Saving comes first, as the restart ends the running island. The clock then moves while
    // nothing runs, so the loaded city has to catch up on the time away by itself.
    Storage::SaveAll();
    RestartProcess();
    clock->Skip(secondsAway);
    Start();
}

void WorldTest::Pass(double seconds) {
    // The time arrives in one jump, so timed work sees one large step and not many small ones.
    clock->Skip(seconds);
    RunFrames();
}

Template WorldTest::Named(const std::string& name) {
    return SceneObjectManager::Instance()->GetTemplateWithName(name);
}

// Only for templates with a TestBuilding, so "house", "barn" or "hut", and for a place where the
// builder accepts them, as the component is dereferenced at the end.
TestBuilding& WorldTest::Place(const std::string& name, GridIndex anchor, bool mirrored) {
    Build().BeginBuild(Named(name));
    Build().UpdateBuild(anchor, mirrored);
    island->input()->CancelCameraAnimation();
    const Ref<GridTile> tile = Build().FinishBuild();
    return *tile->Object().GetComponent<TestBuilding>();
}

TestBuilding& WorldTest::PlaceFinished(const std::string& name, GridIndex anchor) {
    TestBuilding& building = Place(name, anchor);
    // The clock moves on for everything else on the island too.
    Pass(ConstructionSeconds);
    return building;
}

// The first cell must not lie beyond the second in u or v, or the loops visit no cell. From (5, 5)
// to (7, 5) the builder gets three updates, in order of u.
void WorldTest::Draw(const std::string& way, GridIndex from, GridIndex to) {
    Build().BeginRoad(Named(way));
    for (int v = from.v; v <= to.v; ++v)
        for (int u = from.u; u <= to.u; ++u)
            Build().UpdateRoad({u, v});
    Build().FinishRoad();
}

// Null for a free cell and also for a tile of another kind, such as a road or a rock.
TestBuilding* WorldTest::BuildingAt(GridIndex cell) const {
    const GridTile* tile = Grid().TileAt(cell);
    return tile ? tile->Object().GetComponent<TestBuilding>() : nullptr;
}

std::string WorldTest::NameAt(GridIndex cell) const {
    const GridTile* tile = Grid().TileAt(cell);
    return tile ? tile->Object().name : "";
}

std::string WorldTest::IconOf(const Component& onTile) {
    const auto* shown = GridTileIcon::Instance(onTile).currentIconInfo();
    return shown ? shown->Key : "";
}

// Reads what storage holds at this moment, without calling SaveAll() first.
StoredDictionary WorldTest::SavedCity() {
    return Storage::Get(StorageLifecycle::Game).Root();
}

WorldTest::Layout WorldTest::SavedLayout() {
    Layout layout;
    // Kept in a local, so it outlives the temporary city while the loop runs.
    const StoredDictionary saved = SavedCity().GetOrAddDictionary("Grid");
    for (const auto& [key, value] : saved)
        layout[key] = value.ToString();
    return layout;
}

} // namespace Testing
