/*
 * Keeps one texture pixel per grid cell and lets a child object draw the tints from it. Colour
 * changes go into the texture at once but are uploaded in the late frame. The texture is created
 * by whichever comes first, OnCreate or a colour call.
 */
#include "world/grid/GridOverlay.h"

#include "engine/render/CellOverlay.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "world/grid/IsometricGrid.h"

namespace KestrelEngine {

void GridOverlay::OnCreate() {
    InitializeColorsTexture();
}

void GridOverlay::OnFirstFrame() {
    // Null when no grid was found; a grid that was found always comes with its texture.
    if (!grid)
        return;
    auto& cells = Object().CreateChild("Overlay").AddComponent<CellOverlay>();
    cells.colors = overlayColorsTexture;
    cells.cellSize = grid->elementSize;
    cells.tile = tileTexture;
}

void GridOverlay::OnLateFrame() {
    if (std::exchange(overlayColorsChanged, false))
        overlayColorsTexture->Upload();
}

void GridOverlay::SetColor(GridIndex index, Color color) {
    if (!InitializeColorsTexture())
        return;
    overlayColorsTexture->SetPixel(index.u, index.v, color);
    overlayColorsChanged = true;
}

Color GridOverlay::GetColor(GridIndex index) {
    return InitializeColorsTexture() ? overlayColorsTexture->GetPixel(index.u, index.v) : TransparentColor();
}

bool GridOverlay::InitializeColorsTexture() {
    // The texture doubles as the mark of success, so a failed search for the grid is repeated on
    // the next call.
    if (overlayColorsTexture)
        return true;
    grid = Object().GetComponent<IsometricGrid>();
    if (!grid) {
        Log::Error("GridOverlay could not find an attached Grid.");
        return false;
    }
    overlayColorsTexture = CreateColorsTexture(*grid);
    return true;
}

std::shared_ptr<Texture> GridOverlay::CreateColorsTexture(const IsometricGrid& forGrid) {
    auto texture = Texture::Blank(forGrid.sizeU, forGrid.sizeV);
    texture->pointFiltered = true;
    texture->Upload();
    return texture;
}

} // namespace KestrelEngine
