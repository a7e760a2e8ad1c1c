#pragma once

#include "engine/widgets/Anchor.h"

namespace Vantor {

/// Moves and sizes its object's widget to surround the widgets of `content`, which must lie outside that object.
class ContentFitter : public Component {
public:
    void Fit();

    Ref<SceneObject> content;
    Margins padding;
    Vector2 minimumSize;
};

} // namespace Vantor
