#pragma once

#include "engine/widgets/Widget.h"

namespace Vantor {

/// A layer: its alpha, clipping and interactivity apply to everything on and below its object.
class PanelWidget : public Widget {
public:
    using Widget::Widget;

    /// Whether any of the widget lies within this panel's rectangle.
    bool Shows(const Widget& widget) const;

    /// Outermost panels are drawn by rising depth. A panel inside another stays at its place in the hierarchy.
    int depth = 0;
    bool clips = false;
    /// While false, its widgets still stop presses but none of them reacts or changes its look.
    bool interactive = true;
};

} // namespace Vantor
