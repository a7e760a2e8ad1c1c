/*
 * Writes the friend code line and hands taps, with the text typed in, to `SocialPopupState`, which
 * does the checking and the work.
 */
#include "ui/social/SocialPopupView.h"

#include "engine/text/Localization.h"
#include "ui/social/OnlineNotices.h"
#include "ui/social/SocialPopupState.h"

namespace MTR {

// Also receives the loading and unavailable texts, which therefore appear after the same label and
// are shortened likewise.
void SocialPopupView::SetFriendCode(const std::string& code) {
    FriendcodeLabel->SetText(Localization::Get("social_your_friendcode") + " " + OnlineNotices::Shorten(code));
}

void SocialPopupView::SetInputEnabled(bool enabled) {
    RedeemInputbox->SetEnabled(enabled);
    RedeemButton->SetEnabled(enabled);
}

void SocialPopupView::OnRedeemClicked() {
    StateAs<SocialPopupState>().RedeemCode(RedeemInputbox->Value());
}

void SocialPopupView::OnFacebookClicked() {
    StateAs<SocialPopupState>().OpenFacebook();
}

void SocialPopupView::OnTwitterClicked() {
    StateAs<SocialPopupState>().OpenTwitter();
}

} // namespace MTR
