/*
 * Places a sprite in the world and hands it to the draw list, with mirroring folded into the
 * transform; the setters report changed bounds before they store the new state.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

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
    Affine transform = Object().ToWorld() * Flip();
    if (snapsToPixels) {
        // Rounds the pivot in view space and maps it back, so one at (10.4, 7.6) is drawn at (10,
        // 8). Only the origin moves; the axes and the depth stay.
        const Vector3 pivot = (list.View() * transform).origin;
        transform.origin = list.View().InversePoint({std::round(pivot.x), std::round(pivot.y), pivot.z});
    }
    if (greyscale)
        list.Add(sprite.Greyscale(), transform, color, blend);
    else
        list.Add(sprite, transform, color, blend);
}

} // namespace Vantor
