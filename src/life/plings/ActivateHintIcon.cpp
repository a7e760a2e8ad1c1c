/*
 * Answers a tap with a request for the popup of the building on the parent object, and does
 * nothing without one.
 */
#include "life/plings/ActivateHintIcon.h"

#include "city/buildings/MTRBuilding.h"
#include "ui/building/BuildingPopupState.h"
#include "ui/popups/PopupManager.h"

namespace MTR {

// Does not call Icon's version, so the icon stays and keeps listening for taps.
void ActivateHintIcon::OnIconClicked(SceneObject&) {
    SceneObject* parent = Object().Parent();
    MTRBuilding* building = parent ? parent->GetComponent<MTRBuilding>() : nullptr;
    if (!building)
        return;
    PopupManager::Instance()->RequestFirstPopup<BuildingPopupState>(
        {building, [building](BuildingPopupState& popup) { popup.SetBuilding(building); }});
}

} // namespace MTR
