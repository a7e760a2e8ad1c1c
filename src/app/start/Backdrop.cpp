/*
 * Creates a child widget that fills its layer with a picture and, at each paint, crops the texture
 * to the widget's proportions around its centre.
 */
#include "app/start/Backdrop.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Painter.h"

namespace MTR {

Backdrop& Backdrop::AddTo(SceneObject& layer, const std::string& picture) {
    auto& backdrop = layer.CreateChild("Backdrop").AddComponent<Backdrop>();
    backdrop.texture = Sprite::FromFile(picture).GetDefinition().texture;
    Anchor::Fill(backdrop.Object());
    return backdrop;
}

void Backdrop::Paint(const Painter& painter) {
    const Vector2 pixels{float(texture->Width()), float(texture->Height())};
    // The smaller ratio keeps the cut-out inside the texture: 2000x1000 pixels on a 1000x1000
    // widget give min(2, 1) = 1, so columns 500 to 1500 are shown.
    const Vector2 shown = Size() * std::min(pixels.x / Width(), pixels.y / Height());
    const Rect source = Rect::Between((pixels - shown) / 2, (pixels + shown) / 2);
    painter.list.Add(texture, source, LocalRect(), painter.transform, painter.tint, Blend::Opaque);
}

} // namespace MTR
