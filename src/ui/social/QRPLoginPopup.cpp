/*
 * Submits a login to an existing player name, or swaps this popup for the one that creates a name.
 */
#include "ui/social/QRPLoginPopup.h"

#include "ui/popups/PopupManager.h"
#include "ui/social/QRPCreatePopup.h"

namespace MTR {

void QRPLoginPopupView::OnLoginClicked() {
    // The Enter key comes here too.
    if (LoginButton->IsEnabled())
        StateAs<QRPLoginPopupState>().TryLogin(PlayerNameInputbox->Value(), PasswordInputbox->Value());
}

void QRPLoginPopupView::OnCreateClicked() {
    // The request goes in as a callback to `ClosePopup` and captures nothing, so it does not
    // depend on this popup.
    PopupState()->ClosePopup([] { PopupManager::Instance()->RequestFirstPopup<QRPCreatePopupState>(); });
}

} // namespace MTR
