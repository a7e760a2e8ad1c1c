#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Vantor {

/// Shows a sprite in the world, with its pivot on the object's position. A negative scale mirrors it, as do the flips.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(true) {}
    explicit SpriteRenderer(Sprite sprite) : Renderer(true), sprite(std::move(sprite)) {}

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite picture);
    /// About the pivot.
    bool FlipX() const { return flipX; }
    bool FlipY() const { return flipY; }
    void SetFlip(bool x, bool y);

    Color color;
    bool greyscale = false;
    Blend blend = Blend::Alpha;
    /// Drawn with its pivot on a whole screen pixel. For a large sprite that drifts slowly: a move by a fraction of a
    /// pixel would change every pixel it covers, which the software canvas must then paint again.
    bool snapsToPixels = false;

private:
    Affine Flip() const;

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
};

} // namespace Vantor
