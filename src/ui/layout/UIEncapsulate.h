#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "ui/layout/UICenteredContainer.h"

namespace MTR {

/// Sizes a background to go around a centred row, a frame after it is asked.
class UIEncapsulate : public Component {
public:
    void Reposition();

    Ref<SpriteWidget> SpriteToStretch;
    Ref<UICenteredContainer> EncapsulatedContainer;
    /// On each side.
    Vector2 padding;
    Vector2 MinimumSize;

private:
    Routine StretchNextFrame();
};

} // namespace MTR
