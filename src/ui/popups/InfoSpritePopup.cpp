/*
 * Fills an info popup and closes it with the action given along with its contents.
 */
#include "ui/popups/InfoSpritePopup.h"

namespace MTR {

void InfoSpritePopupState::UpdateInfo(const std::string& spriteName, const Sprite& sprite, const std::string& title,
                                      const std::string& body, Action<> onClose) {
    closeAction = std::move(onClose);
    ViewAs<InfoSpritePopupView>().UpdateInfo(spriteName, sprite, title, body);
}

void InfoSpritePopupView::UpdateInfo(const std::string& spriteName, const Sprite& sprite, const std::string& title,
                                     const std::string& body) {
    ShowMessage(spriteName, sprite, *frontIconSprite, title, body);
    backIconSprite->SetEnabled(false);
    BodyContainer->Reposition();
    BackgroundScaler->Reposition();
}

void InfoSpritePopupView::OnCloseClicked() {
    // Must come before the base call, which closes without a callback: the first close wins, so in
    // the other order `closeAction` would be dropped.
    StateAs<InfoSpritePopupState>().CloseButton();
    PopupBaseView::OnCloseClicked();
}

} // namespace MTR
