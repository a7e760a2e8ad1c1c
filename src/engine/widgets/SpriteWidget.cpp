/*
 * Draws a sprite that was given directly or is looked up by name. Setting a name only drops the
 * cached sprite, and `GetSprite` finds the new one at its next use. `Paint` picks the variant for
 * the inherited suffix, greys it if asked, narrows the area to the fill, and then stretches or
 * slices depending on the border.
 */
#include "engine/widgets/SpriteWidget.h"

#include "engine/widgets/Painter.h"

namespace Vantor {
namespace {

std::string FullName(const std::string& spriteName) {
    return spriteName.find('/') == std::string::npos ? "icon/" + spriteName : spriteName;
}

// The smaller ratio wins: a picture of 100 by 50 in an area of 60 by 60 is scaled by 0.6 to 60 by
// 30.
Rect FittedInto(const Rect& area, Vector2 picture) {
    const Vector2 size = picture * std::min(area.width / picture.x, area.height / picture.y);
    return Rect::Between(area.Center() - size / 2, area.Center() + size / 2);
}

} // namespace

SpriteWidget::SpriteWidget(std::string spriteName, Vector2 size, Pivot pivot)
    : Widget(size, pivot), spriteName(std::move(spriteName)) {}

Sprite SpriteWidget::Find(const std::string& spriteName) {
    return Sprite::Find(FullName(spriteName));
}

void SpriteWidget::SetSpriteName(std::string name) {
    spriteName = std::move(name);
    sprite.reset();
}

const Sprite& SpriteWidget::GetSprite() const {
    // An empty sprite held here counts as found, so an empty name is not resolved again at each
    // call.
    if (!sprite)
        sprite = spriteName.empty() ? Sprite() : Sprite::Named(FullName(spriteName));
    return *sprite;
}

void SpriteWidget::SetSprite(Sprite newSprite) {
    // The name must be read before the sprite is moved from.
    spriteName = newSprite ? newSprite.Name() : "";
    sprite = std::move(newSprite);
}

void SpriteWidget::MakePixelPerfect() {
    if (GetSprite())
        SetSize(GetSprite().Size());
}

void SpriteWidget::Paint(const Painter& painter) {
    if (!GetSprite() || fill <= 0)
        return;
    const Sprite variant =
        painter.spriteSuffix.empty() ? Sprite() : Find(spriteName + std::string(painter.spriteSuffix));
    // Falls back to the plain sprite where the suffix has no picture of its own.
    Sprite shown = variant ? variant : GetSprite();
    if (greyscale || painter.greyscale)
        shown = shown.Greyscale();
    Rect area = LocalRect();
    // Never wider than its share, so that a bar near zero shows near nothing: a fill narrower than its round ends
    // has them squeezed instead.
    area.width *= fill;

    if (shown.Border() == SpriteBorder{}) {
        painter.list.AddStretched(shown, keepsAspect ? FittedInto(area, shown.Size()) : area, painter.transform,
                                  painter.tint);
        return;
    }
    // The area is enlarged by as much as the transform shrinks it, so only the border changes. At
    // 0.5, a width of 200 is sliced at 400 and drawn at 200, with its border half as thick.
    const Affine thinner{{borderScale, 0}, {0, borderScale}, {}};
    painter.list.AddSliced(shown, Rect::Between(area.Min() / borderScale, area.Max() / borderScale),
                           painter.transform * thinner, painter.tint);
}

} // namespace Vantor
