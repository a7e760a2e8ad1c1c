#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Vantor {

/// Draws a tile over each cell of an isometric grid, tinted by that cell's pixel of a texture. The top corner of cell
/// (0, 0) is on the object's position; x of the texture runs down to the right and y down to the left.
class CellOverlay : public Renderer {
public:
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

    /// A `Texture::Blank` of one pixel a cell. A transparent pixel shows nothing.
    std::shared_ptr<Texture> colors;
    /// The width and height of one diamond.
    Vector2 cellSize{100, 50};
    /// A picture of one diamond, stretched to the cell. Without one, a plain diamond with a brighter rim.
    Sprite tile;
};

} // namespace Vantor
