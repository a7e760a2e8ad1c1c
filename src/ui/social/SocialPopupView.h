/*
 * Declares the widgets of the social popup, which its state switches through the two setters and,
 * for the offline note, directly.
 */
#pragma once

#include "engine/widgets/TextInput.h"
#include "ui/popups/PopupBaseView.h"

namespace MTR {

class SocialPopupView : public PopupBaseView {
public:
    void SetFriendCode(const std::string& code);
    // Covers the input box and the redeem button together; the links stay usable.
    void SetInputEnabled(bool enabled);

    void OnRedeemClicked();
    void OnFacebookClicked();
    void OnTwitterClicked();

    Ref<TextInput> RedeemInputbox;
    Ref<LabelWidget> FriendcodeLabel;
    Ref<ButtonWidget> RedeemButton;
    Ref<SceneObject> facebookButton;
    Ref<SceneObject> twitterButton;
    Ref<Widget> panelBackground;
    /// Says that the server cannot be reached.
    Ref<SceneObject> offlineNote;
};

} // namespace MTR
