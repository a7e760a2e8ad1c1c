#pragma once

#include "engine/widgets/Widget.h"

namespace Vantor {

class Texture;

/// A whole texture, such as a downloaded picture, stretched over the widget. Without one it draws nothing.
class TextureWidget : public Widget {
public:
    using Widget::Widget;

    /// One unit for each of the texture's pixels.
    void MakePixelPerfect();
    void Paint(const Painter& painter) override;

    std::shared_ptr<Texture> texture;
};

} // namespace Vantor
