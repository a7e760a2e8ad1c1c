/*
 * Adds consent to the name and password popup: the create button needs valid input, no running
 * request and accepted terms.
 */
#include "ui/social/QRPCreatePopup.h"

#include "city/economy/MTRGameConstants.h"
#include "ui/social/OnlineNotices.h"

namespace MTR {

void QRPCreatePopupView::OnTickClicked() {
    TOSTick->SetActive(true);
    _tosAccepted = true;
    UpdateCreateButton();
}

void QRPCreatePopupView::OnTOSClicked() {
    OnlineNotices::OpenLink(MTRGameConstants::TermsOfServiceUrl());
}

// Relies on `UpdateCreateButton` having run after the last change, since the button's state is the
// only check of the terms.
void QRPCreatePopupView::OnCreateClicked() {
    // The Enter key comes here too.
    if (CreateButton->IsEnabled())
        StateAs<QRPCreatePopupState>().TryCreate(PlayerNameInputbox->Value(), PasswordInputbox->Value());
}

} // namespace MTR
