/*
 * Sizes a widget to its texture and draws the texture's whole area across the widget's rectangle;
 * both do nothing while `texture` is null.
 */
#include "engine/widgets/TextureWidget.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Painter.h"

namespace Vantor {

void TextureWidget::MakePixelPerfect() {
    if (texture)
        SetSize(texture->Area().ToRect().Size());
}

void TextureWidget::Paint(const Painter& painter) {
    if (texture)
        painter.list.Add(texture, texture->Area().ToRect(), LocalRect(), painter.transform, painter.tint);
}

} // namespace Vantor
