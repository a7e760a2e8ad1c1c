#include "app/island/IslandScene.h"

#include "app/catalogue/Catalogue.h"
#include "app/island/Balloons.h"
#include "app/island/City.h"
#include "app/island/Feedback.h"
#include "app/island/Landscape.h"
#include "app/island/OnlineServices.h"
#include "app/island/Progression.h"
#include "app/island/TileIcons.h"
#include "app/island/Traffic.h"
#include "app/island/WayTemplates.h"
#include "app/screens/Gui.h"
#include "app/services/ServiceSetup.h"
#include "city/controller/MTRInput.h"
#include "core/scheduling/Scheduler.h"
#include "core/scheduling/Timing.h"
#include "core/storage/Storage.h"
#include "engine/base/Resources.h"
#include "engine/render/Atlases.h"
#include "engine/render/Camera.h"
#include "life/flow/IslandStartWatch.h"
#include "life/flow/MTRSessionRestarter.h"
#include "services/analytics/CityEvents.h"
#include "services/analytics/Trackers.h"
#include "services/notifications/MTRLocalNotificationManager.h"
#include "world/grid/GridOverlay.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/grid/SceneObjectManager.h"
#include "world/input/InputManager.h"
#include "world/placement/Destroyer.h"

namespace MTR::IslandScene {
namespace {

/// In a 720-pixel window a cell is then about 30 pixels wide at the farthest zoom, and 120 at the nearest.
constexpr float FarthestZoom = 0.42f;
constexpr float WheelEasingSeconds = 0.06f;
constexpr float BoundsDepth = 1000;

Vector2 ReadPair(const Json& pair) {
    return {pair.AsArray().at(0).AsFloat(), pair.AsArray().at(1).AsFloat()};
}

void AddClocks() {
    SceneObject& clocks = SceneObject::Create("Clocks");
    clocks.AddComponent<Timing>();
    clocks.AddComponent<Scheduler>();
}

IsometricIsland& AddIsland(const Json& layout) {
    auto& island = SceneObject::Create("Island").AddComponent<IsometricIsland>();
    const Json& bounds = layout["islandBounds"];
    island.islandBounds = {ReadPair(bounds["center"]), {ReadPair(bounds["size"]), BoundsDepth}};
    island.upgradeLevelIcons = TileIcons::Levels();
    island.islandCamera = island.Object().CreateChild("Camera").AddComponent<Camera>();
    island.islandCamera->Object().tag = "MainCamera";
    return island;
}

void BindServices(IsometricIsland& island) {
    island.Started.Add([] { MTRLocalNotificationManager::Instance()->CancelAllNotifications(); });
    island.BuildingActed.Add([](BuildingActivity activity, const std::string& name) {
        Tracking::Trackers::Instance().Track(BuildingAction(BuildingAction::Actions(activity), name));
    });
}

/// Only what is registered is saved with the city.
void AddTemplateRegistry(SceneObject& island) {
    const WayTemplates& ways = WayTemplates::Get();
    std::vector<Template>& templates = island.AddComponent<SceneObjectManager>().additionalTemplates;
    templates = ways.crossings;
    templates.push_back(ways.fixedBridge);
}

/// Its top corner is the world's origin.
IsometricGrid& AddGrid(SceneObject& island) {
    auto& grid = island.CreateChild("Grid").AddComponent<IsometricGrid>();
    grid.elementTypes = Resources::RequireText("island/cells.txt");
    grid.Object().AddComponent<GridOverlay>().tileTexture = Sprite::Named("overlay/cell");
    AddLandscape(grid);
    return grid;
}

/// At its first frame it places every saved tile, and each building reads its state.
void AddSavedCity(IsometricGrid& grid) {
    grid.Object().AddComponent<Serializing>().StorageKey = "Grid";
}

void AddInput(IsometricIsland& island) {
    SceneObject::Create("InputManager").AddComponent<InputManager>();
    auto& input = island.Object().AddComponent<MTRInput>();
    input.island = island;
    input._maxOrthographicSizeFactorTablet = input._maxOrthographicSizeFactorPhone = FarthestZoom;
    input.wheelEasingSeconds = WheelEasingSeconds;
}

/// Components are created, and then get their first frames, in the order in which they are added here.
void Build() {
    const Json layout = Resources::RequireJson("island/island.json");
    // First, to see every other part start.
    auto& watch = SceneObject::Create("StartWatch").AddComponent<IslandStartWatch>();

    // What everything else looks up.
    AddClocks();
    ServiceSetup::AddIslandServices();
    IsometricIsland& island = AddIsland(layout);
    BindServices(island);
    SceneObject& root = island.Object();
    AddTemplateRegistry(root);
    IsometricGrid& grid = AddGrid(root);
    AddFeedback(root);
    root.AddComponent<MTRSessionRestarter>();

    // What the buildings need while they load.
    AddCityState(root);
    AddOnlineServices(root);
    AddSavedCity(grid);

    // What expects the saved city to be in place at its first frame.
    root.AddComponent<Destroyer>();
    AddTraffic(root);
    AddCityRules(root, layout);
    AddProgression(root);
    AddBalloons(root);

    // The camera starts over the bought land, and the screens read the city.
    AddInput(island);
    Gui::Build();
    SceneObject& gui = *SceneObject::Find("/GUI");
    // When every file the city could fall back to failed as well, a restart would meet the same: the files are kept.
    watch.failureNotice = Kit::Notice(
        gui, "LoadFailedNotice", Storage::CityFailedFromEveryFile() ? "city_not_started" : "island_failed_to_load");
    const Kit::BannerParts saveNotice = Kit::Banner(gui, "SaveNotice", Gui::NoticeDepth);
    watch.saveNotice = saveNotice.layer;
    watch.saveNoticeText = saveNotice.text;
}

} // namespace

SceneRecipe Recipe() {
    SceneRecipe recipe{Build, Atlases::PageLoadingSteps()};
    recipe.preparations.emplace_back(Catalogue::Get);
    return recipe;
}

} // namespace MTR::IslandScene
