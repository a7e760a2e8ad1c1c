/*
 * Draws an isometric grid cell by cell, taking each tint from one pixel of `colors` and skipping
 * cells that are transparent or out of view. Without a `tile`, the first draw makes a white
 * diamond, so that the tint alone gives the colour.
 */
#include "engine/render/CellOverlay.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {
namespace {

constexpr int DiamondWidth = 128;
constexpr int DiamondHeight = 64;

Image PaintDiamond() {
    // From the centre (0) to the edge (1).
    constexpr float RimStart = 0.86f, RimEnd = 0.96f, Softness = 0.035f;
    constexpr float InnerAlpha = 0.7f;
    Image image(DiamondWidth, DiamondHeight);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Measured at pixel centres as the sum of the distances along both axes, which is 1 on
            // the diamond's outline.
            const float reach =
                std::abs(float(2 * x + 1) / DiamondWidth - 1) + std::abs(float(2 * y + 1) / DiamondHeight - 1);
            // Alpha is 0.7 inside, rises to 1 between 0.86 and 0.895, and falls to 0 between 0.96
            // and 0.995.
            const float alpha =
                Lerp(InnerAlpha, 1, (reach - RimStart) / Softness) * Lerp(1, 0, (reach - RimEnd) / Softness);
            image.At(x, y) = ToPixel(Color::White().WithAlpha(alpha));
        }
    }
    return image;
}

Sprite PlainDiamond() {
    auto texture = Texture::Deferred(DiamondWidth, DiamondHeight, PaintDiamond);
    texture->hasReducedCopies = true;
    return Sprite::FromTexture(std::move(texture));
}

} // namespace

Rect CellOverlay::LocalBounds() const {
    if (!colors)
        return {};
    const Vector2 half = cellSize / 2;
    const float u = float(colors->Width()), v = float(colors->Height());
    // Cells of 100 by 50 in a 4 by 2 texture span x from -100 to 200 and y from 0 down to -150.
    return Rect::Between({-half.x * v, 0}, {half.x * u, -half.y * (u + v)});
}

void CellOverlay::Draw(DrawList& list) {
    if (!colors)
        return;
    if (!tile)
        tile = PlainDiamond();

    const Sprite::Definition& picture = tile.GetDefinition();
    const Image& cells = colors->Uploaded();
    const Affine& toWorld = Object().ToWorld();
    const Rect visible = list.VisibleArea();
    const Vector2 half = cellSize / 2;
    for (int v = 0; v < cells.height; ++v) {
        for (int u = 0; u < cells.width; ++u) {
            // The top byte of a pixel is its alpha.
            if (cells.At(u, v) >> 24 == 0)
                continue;
            // The box around the diamond. With cells of 100 by 50, cell (0, 0) starts at (-50,
            // -50), so its top corner is at (0, 0); cell (1, 0) starts at (0, -75).
            const Rect area{half.x * float(u - v - 1), -half.y * float(u + v + 2), cellSize.x, cellSize.y};
            if (toWorld.Box(area).Overlaps(visible))
                list.Add(picture.texture, picture.region.ToRect(), area, toWorld, ToColor(cells.At(u, v)));
        }
    }
}

} // namespace Vantor
