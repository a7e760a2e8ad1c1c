/*
 * Closes a popup and shows a message from the close callback.
 */
#include "ui/social/OnlinePopupState.h"

#include "ui/popups/PopupManager.h"

namespace MTR {

void OnlinePopupState::CloseWithPopup(const std::string& text) {
    // Captures a copy, because the callback may outlive the reference.
    ClosePopup([text] { PopupManager::Instance()->ShowInfoPopup("", text); });
}

} // namespace MTR
