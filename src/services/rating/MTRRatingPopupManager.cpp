/*
 * Fits the two-stage rating request to this game: it supplies the app's identity, judges whether
 * the moment suits a popup, and shows each stage through PopupManager.
 */
#include "services/rating/MTRRatingPopupManager.h"

#include "city/economy/MTRGameConstants.h"
#include "core/settings/NativeGameVersion.h"
#include "ui/hud/HUDState.h"
#include "ui/popups/PopupManager.h"
#include "world/placement/Builder.h"

namespace MTR {

MTRRatingPopupManager::MTRRatingPopupManager(Component& anyMB, INativeBindings& nativeBindings,
                                             std::shared_ptr<Messenger> messenger)
    : DefaultTwoStageRatingRequestManager(anyMB, nativeBindings, std::move(messenger),
                                          MTRGameConstants::AppIdentifier(), NativeGameVersion::BuiltInBuild,
                                          NativeGameVersion::GameTitle()) {}

bool MTRRatingPopupManager::IsRatingRequestPopupConvenient() const {
    const std::vector<Builder*> builders = SceneObject::FindAll<Builder>();
    const PopupManager* popups = PopupManager::InstanceIfAvailable();
    // Guards the uses below: front() needs a non-empty list, and the state is read through fsm. If
    // something is missing, the moment counts as unsuitable.
    if (builders.empty() || !popups || !popups->fsm)
        return false;
    const Builder& builder = *builders.front();
    // The first builder found stands for all. The cast gives null in any state other than
    // HUDState, so an open popup state also means no.
    return !builder.isBuilding() && !builder.isBuildingRoad() &&
           dynamic_cast<HUDState*>(popups->fsm->CurrentState.Get());
}

void MTRRatingPopupManager::ShowPopup(const Popup& popup) {
    PopupManager* popups = PopupManager::InstanceIfAvailable();
    if (!popups) {
        Log::Error("[MTRRatingPopupManager] Failed to show popup: PopupManager was unavailable.");
        return;
    }
    // The icon key goes before the title here, while Popup has the title first.
    popups->RequestGenericPopup(popup.iconKey, popup.title, popup.description, popup.yesButtonText, popup.noButtonText,
                                popup.yesButtonAction, popup.noButtonAction, popup.dissmissAction);
}

} // namespace MTR
