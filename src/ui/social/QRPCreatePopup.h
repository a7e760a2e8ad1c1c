#pragma once

#include "ui/social/PlayerNamePopup.h"

namespace MTR {

/// Creates a new player name on the online platform.
class QRPCreatePopupState : public PlayerNamePopupState {
public:
    void TryCreate(const std::string& username, const std::string& password) {
        TrySubmit(Purpose::Create, username, password);
    }
};

class QRPCreatePopupView : public PlayerNamePopupView {
public:
    void UpdateCreateButton() { CreateButton->SetEnabled(MaySubmit() && _tosAccepted); }

    /// Accepts the terms of service, for good.
    void OnTickClicked();
    void OnTOSClicked();
    void OnCreateClicked();

    Ref<ButtonWidget> CreateButton;
    Ref<SceneObject> TOSTick;

private:
    void UpdateSubmitButton() override { UpdateCreateButton(); }

    bool _tosAccepted = false;
};

} // namespace MTR
