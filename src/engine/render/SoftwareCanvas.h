#pragma once

#include "engine/render/Canvas.h"

namespace Vantor {

/// Paints in memory, with the same filtering and blending as a graphics card: for screenshots, and for the window of
/// a machine that has no card, where it is several times faster than an emulated one.
class SoftwareCanvas : public Canvas {
public:
    std::unique_ptr<CanvasTexture> Adopt(const Image& image, bool pointFiltered) override;
    void Paint(const DrawList& list) override;

    const Image& Picture() const { return picture; }

private:
    Image picture;
};

} // namespace Vantor
