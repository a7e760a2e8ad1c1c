/*
 * Puts the city's components on the island object in two passes and hands them their data. The
 * first pass fills the game state from the catalogue; the second adds the rules, land, special
 * buildings, rocks and controller and connects them. They find each other through the shared
 * object, so the state, the `IsometricIsland` and the template registry must be on it before the
 * second pass.
 */
#include "app/island/City.h"

#include "app/catalogue/BuildingTemplates.h"
#include "app/catalogue/Catalogue.h"
#include "app/island/WayTemplates.h"
#include "city/controller/Harborview.h"
#include "city/economy/MTRVariables.h"
#include "city/land/MTRBuilder.h"
#include "city/land/MTRExpansions.h"
#include "city/scenery/MTRSceneryManager.h"
#include "city/special/MTRSpecialBuildingsManager.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "engine/base/Json.h"
#include "world/grid/IsometricIsland.h"

namespace MTR {
namespace {

using BuildingTemplates::MakeAll;

MTRExpansions& AddLand(SceneObject& island, const Json& layout) {
    auto& land = island.AddComponent<MTRExpansions>();
    land.buySignTemplate = BuildingTemplates::MakeBuySign();
    // A block is a pair of numbers: [3, 4] becomes {3, 4}, and anything after the second number is
    // ignored.
    for (const Json& block : layout["initiallyUnlockedBlocks"].AsArray())
        land.initiallyUnlockedBlocks.push_back({block.AsArray().at(0).AsFloat(), block.AsArray().at(1).AsFloat()});
    return land;
}

void AddSpecialBuildings(MTRExpansions& land) {
    // The registry must already hold the crossings: they are put in by assigning the whole list,
    // which would drop the templates added here.
    auto& registry = *land.Object().GetComponent<SceneObjectManager>();
    const auto registered = [&](BuildingKind kind) {
        // The lambda returns a copy. A reference into the list could dangle as soon as the next
        // template makes it grow.
        return registry.additionalTemplates.emplace_back(MakeAll(kind).front());
    };
    auto& specials = land.Object().AddComponent<MTRSpecialBuildingsManager>();
    specials.expansions = land;
    specials.HydroStationTemplate = registered(BuildingKind::HydroStation);
    specials.DamTemplate = registered(BuildingKind::Dam);
    specials.TradingCenterTemplate = registered(BuildingKind::TradingCenter);
    specials.CurrencyExchangeOfficeTemplate = registered(BuildingKind::ExchangeOffice);
}

void AddRocks(SceneObject& island) {
    auto& rocks = island.AddComponent<MTRSceneryManager>();
    rocks.gameState = island.GetComponent<MTRGameState>();
    rocks.sceneryTemplates = MakeAll(BuildingKind::Scenery);
}

Harborview& AddController(SceneObject& island) {
    auto& city = island.AddComponent<Harborview>();
    city.residential = MakeAll(BuildingKind::Residential);
    city.commercial = MakeAll(BuildingKind::Commercial);
    city.community = MakeAll(BuildingKind::Community);
    city.decoration = MakeAll(BuildingKind::Decoration);
    city.power = MakeAll(BuildingKind::Power);
    city.roads = WayTemplates::Get().plain;
    return city;
}

} // namespace

void AddCityState(SceneObject& island) {
    const LevelTable& table = Catalogue::Get().levels;
    island.AddComponent<MTRVariables>();
    auto& state = island.AddComponent<MTRGameState>();
    state.InitialBalance = table.InitialBalance;
    state.BaseHappiness = table.BaseHappiness;
    state.BasePower = table.BasePower;
    // The file gives only the number of levels, so a count of 50 arrives here as 50 default
    // entries.
    state.Levels = table.Levels;
    state.LevelUpSound = AudioClip("level_up");
}

void AddCityRules(SceneObject& island, const Json& layout) {
    auto& stats = island.AddComponent<MTRGameStats>();
    auto& builder = island.AddComponent<MTRBuilder>();
    builder.bridgeTemplate = WayTemplates::Get().fixedBridge;
    MTRExpansions& land = AddLand(island, layout);
    AddSpecialBuildings(land);
    AddRocks(island);

    // The statistics are added first but wired last, because the land and the controller they
    // point to are created in between.
    stats.island = island.GetComponent<IsometricIsland>();
    stats.builder = builder;
    stats.expansions = land;
    stats.city = AddController(island);
}

} // namespace MTR
