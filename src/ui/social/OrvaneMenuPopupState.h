#pragma once

#include "engine/render/Sprite.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// The hub of the online services, behind the HUD's social button.
class OrvaneMenuPopupState : public PopupBaseState {
public:
    using PopupBaseState::Enter;
    using PopupBaseState::Leave;

    void Enter(State* oldState) override;
    void Leave(State* newState) override;
    void OnPullRequestCompleted();

    /// The player's name with a way to log out, or else the login.
    void OpenYouPopup();
    void OpenFriendsPopup();
    void OpenNewsletterPopup();
    void OpenGiftsPopup();
    void OpenMoreGamesPopup();
    void ComingSoon(const std::string& title);
    void ShowFAQ();

    std::string faqURL;
    /// The picture of the coming-soon message.
    Sprite rewardSpeedups;

private:
    void ShowFriendcode();
    void StopListening();

    bool _pullRequestHandlerRegistered = false;
};

} // namespace MTR
