/*
 * Reads the row's size after a one-frame wait and stretches the background around it.
 */
#include "ui/layout/UIEncapsulate.h"

#include "engine/base/Math.h"

namespace MTR {

void UIEncapsulate::Reposition() {
    if (SpriteToStretch && EncapsulatedContainer && Object().IsActiveInHierarchy())
        StartRoutine(StretchNextFrame());
}

Routine UIEncapsulate::StretchNextFrame() {
    co_yield NextFrame;
    const Vector2 size = EncapsulatedContainer->TotalBounds().size.XY() + padding * 2;
    // MinimumSize is a floor on each axis, so a short or empty row still gets a background.
    SpriteToStretch->SetSize(
        {Math::Round(std::max(size.x, MinimumSize.x)), Math::Round(std::max(size.y, MinimumSize.y))});
}

} // namespace MTR
