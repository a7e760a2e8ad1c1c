#pragma once

#include "engine/widgets/Widget.h"

namespace Vantor {

class WidgetRoot;

/// A widget with what it inherits from the panels and buttons above it.
struct PlacedWidget {
    /// Whether any of it can be seen, and which part, in the world.
    std::optional<Rect> VisibleRect() const;
    bool StopsPresses() const;

    Widget* widget = nullptr;
    int depth = 0;
    /// In the world.
    std::optional<Rect> clip;
    /// Applied after the object's own transform: the growing and shrinking of buttons.
    Affine look;
    Color tint;
    bool greyscale = false;
    bool interactive = true;
    std::string_view spriteSuffix;
};

/// Drawing and hit-testing share these, so that what is pressed is what is seen.
namespace WidgetTree {

/// The root's enabled widgets on active objects, back to front.
std::vector<PlacedWidget> Flatten(const WidgetRoot& root);
/// The same, into a list that is emptied first, so that a caller in every frame can keep its memory.
void Flatten(const WidgetRoot& root, std::vector<PlacedWidget>& placed);
/// The frontmost widget on the screen that stops a press at that pixel.
std::optional<PlacedWidget> HitTest(Vector2 pixel);

} // namespace WidgetTree
} // namespace Vantor
