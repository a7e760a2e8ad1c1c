#pragma once

#include "engine/render/Image.h"

#include <memory>

namespace Vantor {

class DrawList;

/// A canvas's own copy of a texture.
class CanvasTexture {
public:
    virtual ~CanvasTexture() = default;
    /// Whatever of `region` lies outside the texture repeats its edge.
    virtual Image Read(PixelRect region) const = 0;
};

/// What a `DrawList` is painted on. A run of the game has one, which outlives its textures.
class Canvas {
public:
    /// The one that shows every frame; null without a window.
    static Canvas* OfWindow();
    static void SetOfWindow(Canvas* canvas);

    virtual ~Canvas() = default;

    virtual std::unique_ptr<CanvasTexture> Adopt(const Image& image, bool pointFiltered) = 0;
    virtual void Paint(const DrawList& list) = 0;
};

} // namespace Vantor
