/*
 * Describes the chosen building and, when the player buys, closes the popups and hands the
 * building's template to the island. The choice lives outside the popup, so callers set it first
 * and Enter reads it.
 */
#include "ui/shop/BuyBuildingPopupState.h"

#include "city/buildings/MTRBuilding.h"
#include "city/controller/Harborview.h"
#include "engine/base/Process.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/popups/FindOnIsland.h"
#include "ui/popups/PopupManager.h"
#include "ui/shop/BuyBuildingPopupView.h"

namespace MTR {
namespace {

struct Choice {
    Ref<MTRBuilding> building;
};

} // namespace

Ref<MTRBuilding>& BuyBuildingPopupState::BuildingToBuy() {
    return Process::State<Choice>().building;
}

void BuyBuildingPopupState::Init() {
    PopupBaseState::Init();
    island = FindOnIsland<Harborview>();
}

void BuyBuildingPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    SetBuildingToBuy(*BuildingToBuy());
}

void BuyBuildingPopupState::SetBuildingToBuy(MTRBuilding& building) {
    // InfoText needs these two arguments, but nothing here reads them afterwards.
    bool requireRefresh = false;
    bool canSpeedup = false;
    ViewAs<BuyBuildingPopupView>().SetInfo(building.LocalName(), building.InfoText(requireRefresh, canSpeedup),
                                           building.Object().GetComponent<SpriteRenderer>()->GetSprite());
}

void BuyBuildingPopupState::BuyBuilding() {
    PopupManager& popups = *PopupManager::Instance();
    // Holding the queue keeps a waiting popup from opening between the closing and the start of
    // the placement. If it was held already, it stays held, since releasing it is then up to
    // whoever held it.
    const bool wasSuppressed = popups.SuppressQueue();
    popups.SetSuppressQueue(true);
    popups.CloseRecursive();
    island->StartBuilding(BuildingToBuy()->Template());
    if (!wasSuppressed)
        popups.SetSuppressQueue(false);
}

} // namespace MTR
