/*
 * Places a child on a chosen point of its parent's sprite.
 */
#include "world/building/AttachChildTransform.h"

#include "engine/render/SpriteRenderer.h"

namespace KestrelEngine::Extensions {
namespace {

// A small step in depth that keeps the child from lying in the same plane as its parent.
constexpr float JustInFront = -0.0001f;

/// As shares of the width and the height, in the order of `SpriteAlignment`.
constexpr Vector2 AlignedPoints[] = {{0, 0.5f},    {-0.5f, 1}, {0, 1}, {0.5f, 1}, {-0.5f, 0.5f},
                                     {0.5f, 0.5f}, {-0.5f, 0}, {0, 0}, {0.5f, 0}, {0, 0}};

} // namespace

void AttachChildTransform(SceneObject& parent, SceneObject& child, SpriteAlignment alignment) {
    const auto* picture = parent.GetComponent<SpriteRenderer>();
    // Without a sprite the size is zero, so every alignment ends at the parent's position. For a
    // 100 by 60 sprite, `TopRight` has the share (0.5, 1) and gives (50, 60).
    const Vector2 size = picture ? picture->GetSprite().PixelSize() : Vector2{};
    const Vector2 share = AlignedPoints[int(alignment)];
    child.SetParent(&parent);
    child.SetLocalPosition({share.x * size.x, share.y * size.y, JustInFront});
}

} // namespace KestrelEngine::Extensions
