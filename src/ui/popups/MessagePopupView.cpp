/*
 * Shows a message's title and text and up to two pictures: one found by name, on the atlas widget,
 * and one passed as a sprite, on the caller's widget.
 */
#include "ui/popups/MessagePopupView.h"

#include "ui/language/MTRUtilities.h"

namespace MTR {

void MessagePopupView::ShowMessage(const std::string& spriteName, const Sprite& sprite, SpriteWidget& spriteWidget,
                                   const std::string& title, const std::string& body) {
    titleLabel->Object().SetActive(!title.empty());
    titleLabel->SetText(title);
    bodyLabel->SetText(body);

    // With a picture the text is anchored at its left; alone it is centred.
    const bool hasPicture = !spriteName.empty() || sprite;
    bodyLabel->pivot = hasPicture ? Pivot::Left : Pivot::Center;
    bodyLabel->style.align = hasPicture ? TextAlign::Automatic : TextAlign::Center;

    ShowAtlasPicture(spriteName);
    if (sprite)
        MTRUtilities::ShowFitted(spriteWidget, sprite, maxSize.Size());
    // Switched off without a sprite, so a reused popup doesn't show the previous one.
    spriteWidget.Object().SetActive(bool(sprite));
}

void MessagePopupView::ShowAtlasPicture(const std::string& spriteName) {
    const Sprite picture = spriteName.empty() ? Sprite() : SpriteWidget::Find(spriteName);
    if (picture) {
        const Rect fitted = MTRUtilities::ScaleSprite(maxSize, picture);
        atlasSprite->SetSpriteName(spriteName);
        // Cut to whole units: a fitted width of 146.7 becomes 146.
        atlasSprite->SetSize({std::trunc(fitted.width), std::trunc(fitted.height)});
    } else if (!spriteName.empty()) {
        Log::Error("Could not find a sprite with key \"" + spriteName + "\"");
    }
    atlasSprite->Object().SetActive(bool(picture));
}

} // namespace MTR
