#pragma once

#include "engine/render/DrawList.h"

namespace Vantor {

/// What a widget draws itself with: the frame's list, and what it inherits from the objects above it.
struct Painter {
    DrawList& list;
    /// From the widget's own space to the list's view.
    Affine transform;
    /// The widget's own colour included.
    Color tint;
    bool greyscale = false;
    /// The scale to render text at. It leaves out passing changes of scale, such as a popup's opening.
    float pixelsPerUnit = 1;
    /// From a button on the widget's own object.
    std::string_view spriteSuffix;
};

} // namespace Vantor
