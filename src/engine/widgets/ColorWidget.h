/*
 * Fills the widget's local rectangle with the painter's tint; the constructor stores the fill in
 * the inherited `color`, which Paint does not read itself.
 */
#pragma once

#include "engine/widgets/Painter.h"
#include "engine/widgets/Widget.h"

namespace Vantor {

/// A rectangle of plain colour.
class ColorWidget : public Widget {
public:
    explicit ColorWidget(Color fill, Vector2 size = {}, Pivot pivot = Pivot::Center) : Widget(size, pivot) {
        color = fill;
    }

    void Paint(const Painter& painter) override { painter.list.Fill(LocalRect(), painter.tint, painter.transform); }
};

} // namespace Vantor
