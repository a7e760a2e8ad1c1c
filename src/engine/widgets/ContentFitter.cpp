/*
 * Measures the content in the parent's space, adds the padding and gives the object's widget that
 * rectangle; without content, parent or bounds nothing changes.
 */
#include "engine/widgets/ContentFitter.h"

namespace Vantor {

void ContentFitter::Fit() {
    const auto bounds = content && Object().Parent() ? Widget::BoundsOf(*content, *Object().Parent()) : std::nullopt;
    if (!bounds)
        return;
    const Rect padded = Rect::Between(bounds->Min() - Vector2{padding.left, padding.bottom},
                                      bounds->Max() + Vector2{padding.right, padding.top});
    const Vector2 size{std::max(padded.width, minimumSize.x), std::max(padded.height, minimumSize.y)};
    auto& widget = Object().GetOrAddComponent<Widget>();
    widget.SetSize(size);
    // Subtracting the local centre makes this work for every pivot, and spreads extra minimum size
    // evenly around the content.
    Object().SetLocalPosition(padded.Center() - widget.LocalRect().Center());
}

} // namespace Vantor
