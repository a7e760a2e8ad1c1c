/*
 * Stores the actions of a popup while its view gets the texts and pictures, then closes with the
 * action that fits the way it was left.
 */
#include "ui/popups/GenericPopupState.h"

#include "ui/popups/GenericPopupView.h"

namespace MTR {

void GenericPopupState::UpdateInfo(const std::string& spriteName, const Sprite& sprite, const std::string& title,
                                   const std::string& body, const std::string& greenText, const std::string& redText,
                                   Action<> greenAction, Action<> redAction, Action<> onClose, bool dismissable) {
    greenButtonAction = std::move(greenAction);
    redButtonAction = std::move(redAction);
    closeAction = std::move(onClose);
    ViewAs<GenericPopupView>().UpdateInfo(spriteName, sprite, title, body, greenText, redText, dismissable);
}

void GenericPopupState::SetBodyMarkup(const std::string& markup) {
    ViewAs<GenericPopupView>().bodyLabel->SetMarkup(markup);
}

void GenericPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    // Set again each time the state is entered, also when a popup above closes, so a false value
    // has to be set after that.
    overlayDismisses = true;
}

void GenericPopupState::DismissPopup() {
    if (ViewAs<GenericPopupView>().Dismissable())
        CloseButton();
}

void GenericPopupState::ClosePopup(Action<> callback, bool animate, bool synchronous) {
    // A button whose own action is empty ends up here too and runs the close action.
    PopupBaseState::ClosePopup(callback ? callback : closeAction, animate, synchronous);
}

} // namespace MTR
