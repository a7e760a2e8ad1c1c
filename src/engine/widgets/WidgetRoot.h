#pragma once

#include "engine/widgets/Widget.h"

namespace Vantor {

/// The top of a tree of widgets. On the screen it is a widget as large as the window, with (0, 0) in the middle, and
/// `virtualHeight` units high whatever the window's size.
class WidgetRoot : public Widget {
public:
    /// `World` widgets move and zoom with the main camera, above its sprites, and take no presses.
    enum class Space { Screen, World };

    static constexpr float DesignHeight = 768;
    static constexpr float DesignWidth = 1024;

    explicit WidgetRoot(Space space = Space::Screen) : space(space) {}

    void OnActivate() override;
    void OnDeactivate() override;

    /// The active roots, back to front.
    static std::vector<WidgetRoot*> All();

    Vector2 Size() const override;
    float PixelsPerUnit() const;
    /// Between world positions and the window's pixels.
    Affine ToScreen() const;
    Vector2 FromScreen(Vector2 pixel) const;

    const Space space;
    float virtualHeight = DesignHeight;
    /// A window too narrow for this many units shows more height instead.
    float minimumWidth = DesignWidth;
};

} // namespace Vantor
