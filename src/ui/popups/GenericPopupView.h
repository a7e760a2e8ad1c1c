#pragma once

#include "ui/layout/UIGridPivot.h"
#include "ui/popups/MessagePopupView.h"

namespace MTR {

class GenericPopupView : public MessagePopupView {
public:
    /// An empty text hides its title or button.
    void UpdateInfo(const std::string& spriteName, const Sprite& sprite, const std::string& title,
                    const std::string& body, const std::string& greenText, const std::string& redText,
                    bool dismissable);

    /// The close button, the overlay and Escape close it.
    bool Dismissable() const { return isDismissable; }
    void SetDismissable(bool dismissable) { isDismissable = dismissable; }

    void OnGreenButtonClicked();
    void OnRedButtonClicked();
    void OnCloseClicked() override;
    void OnBlackOverlayClicked() override;

    Ref<ButtonWidget> greenButton;
    Ref<ButtonWidget> redButton;
    Ref<ButtonWidget> closeButton;
    Ref<SpriteWidget> iconSprite;
    Ref<UIGridPivot> Grid;

private:
    bool isDismissable = false;
};

} // namespace MTR
