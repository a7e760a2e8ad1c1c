#pragma once

#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/SpriteWidget.h"
#include "ui/layout/UIEncapsulate.h"
#include "ui/popups/PopupBaseView.h"

namespace MTR {

/// What the generic and the info popup share: a title, and a text beside a picture.
class MessagePopupView : public PopupBaseView {
public:
    Ref<LabelWidget> bodyLabel;
    Ref<LabelWidget> titleLabel;
    Ref<SpriteWidget> atlasSprite;
    Ref<UICenteredContainer> BodyContainer;
    Ref<UIEncapsulate> BackgroundScaler;
    /// The box that a picture is fitted into.
    Rect maxSize{0, 0, 220, 220};

protected:
    /// The texts are shown literally. `sprite` goes on `spriteWidget`.
    void ShowMessage(const std::string& spriteName, const Sprite& sprite, SpriteWidget& spriteWidget,
                     const std::string& title, const std::string& body);

private:
    void ShowAtlasPicture(const std::string& spriteName);
};

} // namespace MTR
