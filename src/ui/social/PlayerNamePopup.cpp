/*
 * Sends a name and password to the account server and keeps the submit button in step with that.
 * Typing runs the state's validity check through `OnInputChanged`; a submit checks again, then
 * starts a routine that marks the view busy, awaits the request and closes the popup. The validity
 * and busy flags live in the view, and a change to them needs `UpdateSubmitButton` to show.
 */
#include "ui/social/PlayerNamePopup.h"

#include "online/account/IPlayernameController.h"
#include "online/social/MTROrvaneServices.h"

namespace MTR {

bool PlayerNamePopupState::ValidDateInput(const std::string& username, const std::string& password) {
    return Orvane().IsValidUsernameAndPassword(username, password);
}

void PlayerNamePopupState::TrySubmit(Purpose purpose, const std::string& username, const std::string& password) {
    if (ValidDateInput(username, password))
        StartRoutine(Submit(purpose, username, password));
}

MTROrvaneServices& PlayerNamePopupState::Orvane() {
    if (!_orvane)
        _orvane = MTROrvaneServices::Instance();
    return *_orvane;
}

// Takes the strings by value, because the routine can outlive what the caller's references point
// to.
Routine PlayerNamePopupState::Submit(Purpose purpose, std::string username, std::string password) {
    ViewAs<PlayerNamePopupView>().OrvaneIsBusy(true);
    const auto account = Orvane().Playernames;
    const auto request = purpose == Purpose::Create ? account->CreatePlayerName(username, password)
                                                    : account->LinkToPlayerName(username, password);
    co_yield request;
    // Cleared before the result is looked at, so on failure too: neither `Open` nor `Close` resets
    // the flag, and the button would stay disabled.
    ViewAs<PlayerNamePopupView>().OrvaneIsBusy(false);

    if (const auto error = request->Error())
        CloseWithPopup(MTROrvaneServices::LocalizeServerErrorCode(*error));
    else
        ClosePopup();
}

void PlayerNamePopupView::Open() {
    PopupBaseView::Open();
    offlineNote->SetActive(!MTROrvaneServices::HasAccountServer());
    UpdateSubmitButton();
}

void PlayerNamePopupView::Close() {
    // Without a password the old validity no longer holds; the next `Open` reads the cleared flag
    // and disables the button.
    if (!PasswordInputbox->Value().empty()) {
        PasswordInputbox->SetValue("");
        _hasValidInput = false;
    }
    PopupBaseView::Close();
}

void PlayerNamePopupView::OnInputChanged() {
    _hasValidInput =
        StateAs<PlayerNamePopupState>().ValidDateInput(PlayerNameInputbox->Value(), PasswordInputbox->Value());
    UpdateSubmitButton();
}

void PlayerNamePopupView::OrvaneIsBusy(bool state) {
    _orvaneIsBusy = state;
    UpdateSubmitButton();
}

} // namespace MTR
