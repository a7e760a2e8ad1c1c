/*
 * Passes PopupManager a callback for each popup, which fills the popup's state when it opens. That
 * can be well after the request, so the callbacks must hold on to what they show.
 */
#include "city/controller/CityPopups.h"

#include "city/buildings/MTRBuilding.h"
#include "city/land/ExpansionBlock.h"
#include "services/analytics/Trackers.h"
#include "ui/building/BuildingPopupState.h"
#include "ui/popups/PopupManager.h"
#include "ui/progress/LevelUpPopup.h"
#include "ui/shop/BuyExpansionPopupState.h"

namespace MTR::CityPopups {

void RequestBuilding(MTRBuilding& building) {
    PopupManager::Instance()->RequestFirstPopup<BuildingPopupState>(
        [shown = Ref<MTRBuilding>(building)](BuildingPopupState& popup) { popup.SetBuilding(shown); });
}

void RequestLandPurchase(ExpansionBlock& block) {
    const auto fill = [&block](BuyExpansionPopupState& popup) {
        // Tracked in the callback, so the view counts when the popup opens and not when it is
        // queued.
        Trackers::Instance().Track(ScreenView("BuyLand"));
        popup.SetBlock(&block);
    };
    PopupManager::Instance()->RequestFirstPopup<BuyExpansionPopupState>({&block, fill});
}

void RequestLevelUp(int level, const Currencies& reward) {
    // Also when it comes of what a popup the player closed paid out.
    PopupManager::AsNews([&] {
        // Level and reward are captured by value, because the caller's reward may be gone when
        // this callback runs.
        PopupManager::Instance()->RequestPopup<LevelUpPopupState>([level, reward](LevelUpPopupState& popup) {
            Trackers::Instance().Track(ScreenView("LevelUp"));
            popup.UpdateElements(level, reward);
        });
    });
}

} // namespace MTR::CityPopups
