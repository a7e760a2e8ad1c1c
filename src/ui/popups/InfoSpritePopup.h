/*
 * Pairs a popup state, which keeps the close action, with a view that shows the contents.
 */
#pragma once

#include "ui/popups/MessagePopupView.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// A picture with a text and nothing to choose.
class InfoSpritePopupState : public PopupBaseState {
public:
    void UpdateInfo(const std::string& spriteName, const Sprite& sprite, const std::string& title,
                    const std::string& body, Action<> onClose);
    void CloseButton() { ClosePopup(closeAction); }

private:
    // Replaced by each `UpdateInfo`; it runs after the popup has gone back, not at the click.
    Action<> closeAction;
};

class InfoSpritePopupView : public MessagePopupView {
public:
    void UpdateInfo(const std::string& spriteName, const Sprite& sprite, const std::string& title,
                    const std::string& body);
    void OnCloseClicked() override;

    Ref<SpriteWidget> frontIconSprite;
    // Switched off whenever the contents are set.
    Ref<SpriteWidget> backIconSprite;
};

} // namespace MTR
