// The part of Harborview that stands behind the confirm bar.

#include "city/buildings/InfoLines.h"
#include "city/buildings/MTRBuilding.h"
#include "city/controller/Harborview.h"
#include "city/scenery/MTRScenery.h"
#include "city/state/MTRGameState.h"
#include "services/analytics/Trackers.h"
#include "ui/hud/HUDConfirmState.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"
#include "world/placement/Destroyer.h"

namespace MTR {

void Harborview::StartBuilding(const Template& buildingTemplate) {
    island->builder()->BeginBuild(buildingTemplate);
    SetupConfirmState(true, "help_building_drag_to_empty_space");
}

void Harborview::StartMoving(SceneObject& building) {
    const auto* moved = building.GetComponent<Building>();
    // Refused before the builder or the bar is touched, so nothing has to be undone. An object
    // without a Building component is let through.
    if (moved && !moved->movable)
        return Log::Warning("Trying to move an unmovable building; aborting move");
    island->builder()->BeginMove(building);
    SetupConfirmState(true, "");
}

void Harborview::StartBuildingRoad(const Template& road) {
    island->builder()->BeginRoad(road);
    SetupConfirmState(false, "help_build_roads");
}

void Harborview::StartDestroying() {
    island->destroyer()->StartDestroying();
    SetupConfirmState(false, "help_destroy");
}

void Harborview::SetupConfirmState(bool flip, const std::string& hintKey) {
    HUDConfirmState* bar = fsm->SwitchState<HUDConfirmState>();
    if (!bar)
        return;
    // What is added here is taken off again by RemoveConfirmEventHandlers. Handlers left on a bar
    // that is shown again would answer one press twice.
    bar->OKEvent.Add(this, &Harborview::FinishBuilding);
    bar->CancelEvent.Add(this, &Harborview::CancelBuilding);
    if (flip) {
        bar->ShowFlipButton();
        bar->FlipEvent.Add(this, &Harborview::FlipBuilding);
    }
    if (!hintKey.empty())
        bar->SetHintText(Localized(hintKey));
}

void Harborview::RemoveConfirmEventHandlers() {
    // The handlers can be reached only while the bar is the current state, so FinishBuilding and
    // CancelBuilding call this before they return true and the screen leaves the bar.
    if (!fsm->IsCurrentState<HUDConfirmState>())
        return Log::Error("Unable to remove event handlers because current state is no longer HUDConfirmState");
    HUDConfirmState& bar = *fsm->GetState<HUDConfirmState>();
    bar.OKEvent.Remove(this, &Harborview::FinishBuilding);
    bar.CancelEvent.Remove(this, &Harborview::CancelBuilding);
    bar.FlipEvent.Remove(this, &Harborview::FlipBuilding);
}

bool Harborview::FlipBuilding() {
    if (const GridTile* preview = island->builder()->currentTile())
        island->builder()->UpdateBuild(!preview->mirrored());
    // False keeps the bar open, so the player can flip again or go on dragging.
    return false;
}

// Settles whichever action is under way, asking for a road first, then a preview, then a
// demolition. True closes the bar at once, although the payment for a building or for rocks may
// still be open; the callbacks of PayForPreview and PayForRocks then finish or cancel the work.
bool Harborview::FinishBuilding() {
    Builder& builder = *island->builder();
    if (builder.isBuildingRoad()) {
        builder.FinishRoad();
    } else if (const GridTile* preview = builder.currentTile()) {
        // The preview cannot stand here. The bar stays, so the player can drag it elsewhere or
        // cancel.
        if (!builder.CanBuild())
            return false;
        // A building being moved is set down without charge; only a new one goes through
        // PayForPreview.
        if (preview->status() == GridTile::Status::Moving) {
            builder.FinishBuild();
        } else if (const auto* building = preview->Object().GetComponent<MTRBuilding>()) {
            PayForPreview(*building);
        } else {
            CancelBuilding();
            return false;
        }
    } else if (island->destroyer()->isDestroying()) {
        FinishDestroying();
    } else {
        Log::Warning("Don't know what we're finishing.");
    }
    RemoveConfirmEventHandlers();
    return true;
}

bool Harborview::CancelBuilding() {
    CancelWhatIsUnderWay();
    RemoveConfirmEventHandlers();
    return true;
}

// Leaves the bar's handlers alone, because a failed payment also comes here after they have been
// removed. CancelBuilding takes care of them itself.
void Harborview::CancelWhatIsUnderWay() {
    Builder& builder = *island->builder();
    if (builder.isBuildingRoad())
        builder.CancelRoad();
    else if (builder.isBuilding())
        builder.CancelBuild();
    else if (island->destroyer()->isDestroying())
        island->destroyer()->CancelDestroying();
    else
        Log::Warning("Don't know what we're canceling.");
}

// The preview stays on the builder until the answer comes: success turns it into a building, and
// failure cancels it. The name is copied into the callback, so the tracking does not depend on the
// building reference.
void Harborview::PayForPreview(const MTRBuilding& building) {
    // The answer may come from the you-need-more popup, when the bar and its handlers are long gone.
    const auto onPaid = [this, name = building.Object().name](bool success, const Currencies& spent) {
        if (!success)
            return CancelWhatIsUnderWay();
        // Tracked only when gold was really part of what was spent; a purchase paid purely in cash
        // sends nothing.
        if (spent.ContainsPositive(CurrencyNames::Gold))
            Trackers::Instance().Track(MinGold("Construction", spent.GetValue(CurrencyNames::Gold).ToInt(), name));
        island->builder()->FinishBuild();
    };
    MTRGameState::Instance()->SpendCurrencies(building.PurchasePrice(), true, {this, onPaid});
}

// Only rocks cost something to remove. A selection without any is finished at once, with no
// question asked; a single rock makes the whole selection wait for the player's answer, and Cancel
// drops all of it.
void Harborview::FinishDestroying() {
    Destroyer* destroyer = island->destroyer();
    std::vector<Ref<MTRScenery>> rocks;
    Currencies price;
    for (Building* building : destroyer->SelectedBuildings()) {
        // The cast is null for ordinary buildings, which therefore add nothing to the price.
        if (auto* rock = dynamic_cast<MTRScenery*>(building)) {
            rocks.emplace_back(rock);
            price += rock->getDemolishCost();
        }
    }
    if (rocks.empty())
        return destroyer->FinishDestroying();
    PopupManager::Instance()->ShowOkCancelPopup(
        "", "", Localized("rocks_remove_description", NumberText(price.GetValue(CurrencyNames::Cash))),
        {this, [this, rocks, price] { PayForRocks(rocks, price); }}, {destroyer, &Destroyer::CancelDestroying});
}

void Harborview::PayForRocks(const std::vector<Ref<MTRScenery>>& rocks, const Currencies& price) {
    const auto onPaid = [this, rocks](bool success, const Currencies&) {
        if (!success)
            return island->destroyer()->CancelDestroying();
        Log::Info("Finish building demolishRocks");
        // A rock may have disappeared while the popup was open, so each reference is tested again.
        // All this happens only after the payment succeeded; otherwise the whole selection is
        // cancelled.
        for (MTRScenery* rock : rocks)
            if (rock)
                rock->FinaliseDemolish();
        island->destroyer()->FinishDestroying();
    };
    MTRGameState::Instance()->SpendCurrencies(price, true, {this, onPaid});
}

} // namespace MTR
