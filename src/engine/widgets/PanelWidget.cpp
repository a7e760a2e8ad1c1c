#include "engine/widgets/PanelWidget.h"

namespace Vantor {

bool PanelWidget::Shows(const Widget& widget) const {
    // Merely touching the edge, give or take rounding, is not showing.
    constexpr float Sliver = 0.01f;
    const Rect shown = LocalRect().Intersection(widget.RectIn(Object()));
    return shown.width > Sliver && shown.height > Sliver;
}

} // namespace Vantor
