/*
 * Answers a tap on the balloon with an info popup that has text but an empty title.
 */
#include "life/trains/MissingRailsIcon.h"

#include "engine/text/Localization.h"
#include "ui/popups/PopupManager.h"

namespace MTR {

void MissingRailsIcon::OnIconClicked(SceneObject&) {
    Log::Info("Clicked rails balloon");
    PopupManager::Instance()->ShowInfoPopup("", Localization::Get("building_needs_railway"));
}

} // namespace MTR
