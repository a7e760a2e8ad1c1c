/*
 * Places children in cells counted from the pivot. The first layout never animates; later ones may
 * use springs.
 */
#include "ui/layout/UIGridPivot.h"

#include "engine/widgets/Spring.h"
#include "ui/layout/LayoutChildren.h"

namespace MTR {

void UIGridPivot::OnFirstFrame() {
    mStarted = true;
    Place(false);
    SetEnabled(false);
}

void UIGridPivot::OnFrame() {
    if (mReposition)
        Reposition();
    SetEnabled(false);
}

void UIGridPivot::Reposition() {
    if (mStarted)
        Place(animateSmoothly);
    else
        mReposition = true;
}

// Defers the layout to OnFrame by enabling the component, whereas Reposition acts at once after
// the first frame.
void UIGridPivot::SetRepositionNow(bool now) {
    if (!now)
        return;
    mReposition = true;
    SetEnabled(true);
}

void UIGridPivot::Place(bool smoothly) {
    constexpr float SpringStrength = 15;
    mReposition = false;
    const std::vector<SceneObject*> children = LayoutChildren(Object(), hideInactive, sorted);
    const int count = int(children.size());
    for (int i = 0; i < count; ++i) {
        // Keeps each child's own depth.
        const Vector3 position{CellPosition(i, count), children[i]->LocalPosition().z};
        if (smoothly)
            Spring::Begin(*children[i], position, SpringStrength);
        else
            children[i]->SetLocalPosition(position);
    }
}

Vector2 UIGridPivot::CellPosition(int index, int count) const {
    // Place calls this only with index below count, so perLine is never zero here.
    const int perLine = maxPerLine > 0 ? maxPerLine : count;
    const float column = float(index % perLine);
    const int line = index / perLine, lines = (count + perLine - 1) / perLine;
    const float row = float(line);
    const float span = float(perLine < count ? perLine : count - 1);
    const float rows = float(lines);

    const float leftCenterRight[] = {column, column - span / 2, column - span - 1};
    const float topMiddleBottom[] = {row, row + 0.5f - rows / 2, row + 1 - rows};
    // Relies on the order of Pivot: the remainder by 3 picks the horizontal alignment, the
    // quotient the vertical. Later lines go towards negative y.
    return {leftCenterRight[int(pivot) % 3] * cellWidth, -topMiddleBottom[int(pivot) / 3] * cellHeight};
}

} // namespace MTR
