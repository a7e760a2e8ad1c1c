#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "world/grid/GridIndex.h"

namespace KestrelEngine {

class IsometricGrid;

/// Tints the cells of the grid on its object, behind the ways. Colour them through `GridElement::SetColor`; however
/// many change in a frame, the colours are uploaded once.
class GridOverlay : public Component {
public:
    static constexpr Color TransparentColor() { return Color::Clear(); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void SetColor(GridIndex index, Color color);
    Color GetColor(GridIndex index);
    /// False, with a logged error, when its object has no grid.
    bool InitializeColorsTexture();

    /// Drawn once for each cell.
    Sprite tileTexture;

protected:
    virtual std::shared_ptr<Texture> CreateColorsTexture(const IsometricGrid& forGrid);

private:
    Ref<IsometricGrid> grid;
    std::shared_ptr<Texture> overlayColorsTexture;
    bool overlayColorsChanged = false;
};

} // namespace KestrelEngine
