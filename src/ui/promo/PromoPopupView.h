#pragma once

#include "engine/widgets/TextureWidget.h"
#include "ui/popups/PopupBaseView.h"

namespace MTR {

class OrvaneGame;

class PromoPopupView : public PopupBaseView {
public:
    /// Shows the game's picture at its own size, or as large as fits. Without a picture the last one stays.
    void SetPromoGame(const OrvaneGame* game);
    void OnPromoClicked();

    Ref<TextureWidget> promoImage;
    /// Follows the picture's size, with `frameMargin` added.
    Ref<Widget> frame;
    Vector2 frameMargin;
};

} // namespace MTR
