#pragma once

#include "engine/widgets/Widget.h"

namespace Vantor {

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// Keeps its object at a place on another widget, by default the nearest one above it, as that one changes size.
///
///     Anchor::Pin(settingsButton, Pivot::TopRight, {-48, -48});
class Anchor : public Component {
public:
    /// A place along one axis of the target: 0 is its left or bottom edge and 1 the other, plus an offset in units.
    struct Place {
        float relative = 0;
        float absolute = 0;
    };

    /// Puts the object's position on one of the target's nine points, plus an offset.
    static Anchor& Pin(SceneObject& object, Pivot point, Vector2 offset = {});
    /// Stretches the object's widget over the target.
    static Anchor& Fill(SceneObject& object, Margins margins = {});

    void OnActivate() override { Apply(); }
    void OnLateFrame() override { Apply(); }
    void Apply();

    Ref<Widget> target;
    /// Where the object's position goes.
    std::optional<Place> x, y;
    /// A pair of opposite edges stretches the object's widget, and holds over `x` or `y`.
    std::optional<Place> left, right, bottom, top;
};

} // namespace Vantor
