#include "engine/render/SpriteRenderer.h"

#include "engine/scene/SceneObject.h"

namespace Vantor {

Affine SpriteRenderer::Flip() const {
    return {{flipX ? -1.f : 1.f, 0}, {0, flipY ? -1.f : 1.f}};
}

void SpriteRenderer::SetSprite(Sprite picture) {
    if (picture.LocalBounds() != sprite.LocalBounds())
        BoundsChanged();
    sprite = std::move(picture);
}

void SpriteRenderer::SetFlip(bool x, bool y) {
    if (x != flipX || y != flipY)
        BoundsChanged();
    flipX = x;
    flipY = y;
}

Rect SpriteRenderer::LocalBounds() const {
    return flipX || flipY ? Flip().Box(sprite.LocalBounds()) : sprite.LocalBounds();
}

void SpriteRenderer::Draw(DrawList& list) {
    const Affine transform = Object().ToWorld() * Flip();
    if (greyscale)
        list.Add(sprite.Greyscale(), transform, color, blend);
    else
        list.Add(sprite, transform, color, blend);
}

} // namespace Vantor
