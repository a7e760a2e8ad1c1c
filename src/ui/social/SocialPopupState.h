#pragma once

#include "core/economy/Currencies.h"
#include "ui/social/OnlinePopupState.h"

namespace MTR {

class MTRWebService;

/// Shows the player's friend code, and redeems gift and friend codes.
class SocialPopupState : public OnlinePopupState {
public:
    using PopupBaseState::Enter;
    using PopupBaseState::Leave;

    void Init() override;
    /// Asks the server at once while the friend code is not known.
    void Enter(State* oldState) override;
    void Leave(State* newState) override;
    void UpdateView();

    /// What the code gives is earned even when the popup is closed before the answer.
    void RedeemCode(const std::string& code);
    void DisableInput();
    void EnableInput();
    void CloseWithRewardPopup(const Currencies& reward);

    void OpenFacebook();
    void OpenTwitter();

private:
    Routine RedeemRoutine(std::string code);
    void HandleRedeemAnswer(const std::string& answer);
    void ShowCannotConnect();
    void StopListening();

    Ref<MTRWebService> webService;
    bool redeeming = false;
};

} // namespace MTR
