/*
 * Decides when four of the speech balloons have something to say and what accepting them does.
 * HasCause compares city figures, or looks for a house still at its first level, and OnAccepted
 * opens the matching shop or the house's popup. The upgrade balloon also carries a house from test
 * to click to acceptance, so it checks at each step that there still is one.
 */
#include "life/balloons/GrowthBalloons.h"

#include "city/buildings/MTRResidentialBuilding.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "core/util/EnumerableExtensions.h"
#include "ui/building/BuildingPopupState.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricIsland.h"
#include "world/input/IslandInput.h"

namespace MTR {
namespace {

/// A shortage that nobody mentions.
constexpr int ToleratedShortage = 4;

bool AwaitsFirstUpgrade(const MTRBuilding& house) {
    return house.state() == BuildingState::Normal && house.CurrentLevel() == 0 && !house.IsUpgrading();
}

} // namespace

bool MTRUpgradeBalloon::HasCause() {
    std::vector<MTRBuilding*> houses;
    for (Building* building : stats->BuildingsBuilt())
        if (auto* house = dynamic_cast<MTRResidentialBuilding*>(building); house && AwaitsFirstUpgrade(*house))
            houses.push_back(house);
    residentialBuilding = EnumerableExtensions::PickRandom(houses);
    return residentialBuilding;
}

void MTRUpgradeBalloon::OnIconClicked(const std::shared_ptr<VehicleWithMission>& vehicleWithMission) {
    // Copied because each later availability test picks a new residentialBuilding, which must not
    // change the house an open popup is about.
    offeredHouse = residentialBuilding;
    if (offeredHouse)
        MessageBalloon::OnIconClicked(vehicleWithMission);
    else // Without a house to offer there is no message to show: the visit just ends.
        MTRSpeechBalloon::OnIconClicked(vehicleWithMission); // NOLINT(bugprone-parent-virtual-call)
}

void MTRUpgradeBalloon::OnAccepted() {
    if (!offeredHouse)
        return;
    island->input()->CenterViewOn(offeredHouse->Object(), true);
    PopupManager::Instance()->RequestFirstPopup<BuildingPopupState>(
        [house = offeredHouse](BuildingPopupState& popup) { popup.SetBuilding(house); });
}

bool MTRCommunityBalloon::HasCause() {
    // With housing at 30, happiness of 26 is four short and tolerated; 25 gives cause.
    return gameState->Housing() - gameState->Happiness() > ToleratedShortage;
}

void MTRCommunityBalloon::OnAccepted() {
    PopupManager::Instance()->OpenShopMenu(ShopType::shop_community);
}

bool MTRResidentialBalloon::HasCause() {
    return gameState->Jobs() - gameState->Housing() > ToleratedShortage;
}

void MTRResidentialBalloon::OnAccepted() {
    PopupManager::Instance()->OpenShopMenu(ShopType::shop_residential);
}

bool MTRUnemployedBalloon::HasCause() {
    // Counts the people themselves, not the housing, so empty homes do not call for jobs.
    return gameState->Population() - gameState->Jobs() > ToleratedShortage;
}

void MTRUnemployedBalloon::OnAccepted() {
    PopupManager::Instance()->OpenShopMenu(ShopType::shop_commercial);
}

} // namespace MTR
