#pragma once

#include "engine/render/Sprite.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// The popup for any message: a picture, a title, a text and up to two buttons. Each way of closing runs one action.
class GenericPopupState : public PopupBaseState {
public:
    using PopupBaseState::Enter;

    void UpdateInfo(const std::string& spriteName, const Sprite& sprite, const std::string& title,
                    const std::string& body, const std::string& greenText, const std::string& redText,
                    Action<> greenAction, Action<> redAction, Action<> onClose, bool dismissable);
    /// The body is literal unless it is replaced with this, after `UpdateInfo`.
    void SetBodyMarkup(const std::string& markup);

    void Enter(State* oldState) override;
    void DismissPopup() override;
    /// Without a callback, the close action runs.
    void ClosePopup(Action<> callback = {}, bool animate = true, bool synchronous = false) override;

    void GreenButton() { ClosePopup(greenButtonAction); }
    void RedButton() { ClosePopup(redButtonAction); }
    void CloseButton() { ClosePopup(closeAction); }

    bool overlayDismisses = true;

private:
    Action<> greenButtonAction;
    Action<> redButtonAction;
    Action<> closeAction;
};

} // namespace MTR
