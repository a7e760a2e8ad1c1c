/*
 * Lays children out in a centred row by a routine that waits one frame. Requests made too early or
 * while inactive set a flag and enable the component, and OnLateFrame tries again.
 */
#include "ui/layout/UICenteredContainer.h"

#include "engine/widgets/Widget.h"
#include "ui/layout/LayoutChildren.h"

namespace MTR {
namespace {

Vector2 SizeOf(const SceneObject& child) {
    const Vector2 size = Widget::BoundsOf(child, child).value_or(Rect{}).Size();
    return {size.x * child.LocalScale().x, size.y * child.LocalScale().y};
}

} // namespace

void UICenteredContainer::OnFirstFrame() {
    // Must come before Reposition, which otherwise only sets the flag.
    Init();
    Reposition();
    SetEnabled(false);
}

void UICenteredContainer::OnLateFrame() {
    if (mReposition)
        Reposition();
    SetEnabled(false);
}

void UICenteredContainer::Reposition() {
    if (mInitDone && Object().IsActiveInHierarchy())
        StartRoutine(RepositionNextFrame());
    else
        SetRepositionNow(true);
}

void UICenteredContainer::SetRepositionNow(bool now) {
    if (!now)
        return;
    mReposition = true;
    SetEnabled(true);
}

Bounds UICenteredContainer::TotalBounds() const {
    // Starting at minus one gap cancels the extra gap the loop adds: widths 100 and 50 with
    // padding 10 give -10 + 110 + 60 = 160.
    Vector3 size{-padding.x, 0};
    for (const SceneObject* child : children()) {
        size.x += SizeOf(*child).x + padding.x;
        size.y = std::max(size.y, SizeOf(*child).y);
    }
    return {Object().Position(), size};
}

std::vector<SceneObject*> UICenteredContainer::children() const {
    return LayoutChildren(Object(), hideInactive, sorted);
}

Routine UICenteredContainer::RepositionNextFrame() {
    co_yield NextFrame;
    mReposition = false;
    float left = -TotalBounds().size.x / 2;
    for (SceneObject* child : children()) {
        const Vector2 size = SizeOf(*child);
        // A child without a Widget is not moved, but still takes up its width.
        if (const auto* widget = child->GetComponent<Widget>()) {
            const Vector2 pivot = PivotFraction(widget->pivot);
            child->SetLocalPosition({left + size.x * pivot.x, size.y * (0.5f - pivot.y)});
        }
        left += size.x + padding.x;
    }
    onReposition();
}

} // namespace MTR
