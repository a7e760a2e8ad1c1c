/*
 * Passes button taps in the menu popup on to its state, which opens the popup or FAQ concerned;
 * the view itself keeps nothing but the friend code label.
 */
#pragma once

#include "engine/widgets/LabelWidget.h"
#include "ui/popups/PopupBaseView.h"
#include "ui/social/OrvaneMenuPopupState.h"

namespace MTR {

class OrvaneMenuPopupView : public PopupBaseView {
public:
    /// An empty code shows as loading.
    void SetFriendcode(const std::string& friendcode);

    void OnYouClicked() { Menu().OpenYouPopup(); }
    void OnFriendsClicked() { Menu().OpenFriendsPopup(); }
    void OnGiftsClicked() { Menu().OpenGiftsPopup(); }
    void OnMoreGamesClicked() { Menu().OpenMoreGamesPopup(); }
    void OnNewsletterClicked() { Menu().OpenNewsletterPopup(); }
    void OnFAQClicked() { Menu().ShowFAQ(); }

    Ref<LabelWidget> friendcodeLabel;

private:
    // The handlers rely on this popup's state being an `OrvaneMenuPopupState`.
    OrvaneMenuPopupState& Menu() const { return StateAs<OrvaneMenuPopupState>(); }
};

} // namespace MTR
