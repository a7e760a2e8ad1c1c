/*
 * Measures the active children each late frame, then places them from left to right around the
 * object's origin.
 */
#include "engine/widgets/RowLayout.h"

#include "engine/widgets/Widget.h"

namespace Vantor {

void RowLayout::OnLateFrame() {
    std::vector<std::pair<SceneObject*, Rect>> cells;
    // Every cell adds one gap too many, so this starts one short: widths 30 and 50 with a gap of
    // 10 give 90.
    float width = -gap;
    for (SceneObject* child : Object().Children()) {
        const auto bounds = child->IsActive() ? Widget::BoundsOf(*child, *child) : std::nullopt;
        if (bounds && bounds->width > 0) {
            cells.emplace_back(child, *bounds);
            width += bounds->width + gap;
        }
    }
    float left = -width / 2;
    for (const auto& [child, bounds] : cells) {
        // Taking off `bounds.x` puts the child's left edge at `left`, wherever its pivot is.
        child->SetLocalPosition({left - bounds.x, child->LocalPosition().y});
        left += bounds.width + gap;
    }
}

} // namespace Vantor
