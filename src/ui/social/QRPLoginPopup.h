#pragma once

#include "ui/social/PlayerNamePopup.h"

namespace MTR {

/// Links this install to a player name that exists.
class QRPLoginPopupState : public PlayerNamePopupState {
public:
    void TryLogin(const std::string& username, const std::string& password) {
        TrySubmit(Purpose::Link, username, password);
    }
};

class QRPLoginPopupView : public PlayerNamePopupView {
public:
    void UpdateLoginButton() { LoginButton->SetEnabled(MaySubmit()); }

    void OnLoginClicked();
    /// Makes way for the popup that creates a name.
    void OnCreateClicked();

    Ref<ButtonWidget> LoginButton;

private:
    void UpdateSubmitButton() override { UpdateLoginButton(); }
};

} // namespace MTR
