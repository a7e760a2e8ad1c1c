#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Vantor {

/// Shows a sprite in the world, with its pivot on the object's position. A negative scale mirrors it, as do the flips.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite(std::move(sprite)) {}

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

    Sprite sprite;
    Color color;
    /// About the pivot.
    bool flipX = false;
    bool flipY = false;
    bool greyscale = false;
    Blend blend = Blend::Alpha;

private:
    Affine Flip() const;
};

} // namespace Vantor
