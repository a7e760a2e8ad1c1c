#pragma once

#include "engine/widgets/TextInput.h"
#include "ui/social/OnlinePopupState.h"

namespace MTR {

class MTROrvaneServices;

/// What creating a player name and logging in to one have in common: a name and a password go to the account server,
/// and the popup closes, into a message if that failed.
class PlayerNamePopupState : public OnlinePopupState {
public:
    bool ValidDateInput(const std::string& username, const std::string& password);

protected:
    enum class Purpose { Create, Link };

    /// Does nothing for input that is not valid.
    void TrySubmit(Purpose purpose, const std::string& username, const std::string& password);
    MTROrvaneServices& Orvane();

private:
    Routine Submit(Purpose purpose, std::string username, std::string password);

    Ref<MTROrvaneServices> _orvane;
};

class PlayerNamePopupView : public PopupBaseView {
public:
    using PopupBaseView::Close;
    using PopupBaseView::Open;

    void Open() override;
    /// Forgets the password.
    void Close() override;

    void OnInputChanged();
    void OrvaneIsBusy(bool state);

    Ref<TextInput> PlayerNameInputbox;
    Ref<TextInput> PasswordInputbox;
    Ref<Widget> panelBackground;
    /// Says that the server cannot be reached.
    Ref<SceneObject> offlineNote;

protected:
    bool MaySubmit() const { return _hasValidInput && !_orvaneIsBusy; }
    virtual void UpdateSubmitButton() = 0;

private:
    bool _hasValidInput = false;
    bool _orvaneIsBusy = false;
};

} // namespace MTR
