#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Vantor {

struct Painter;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where the pivot lies in a rectangle: (0, 0) is the bottom left corner and (1, 1) the top right.
Vector2 PivotFraction(Pivot pivot);

/// A rectangle of the interface, below a `WidgetRoot`. Its pivot is at its object's position; y is up. Widgets are
/// drawn in hierarchy order, parents first. This base draws nothing: it takes up room, or catches presses.
/// An object has at most one. A disabled widget is not drawn or hit, but its children are.
class Widget : public Component {
public:
    explicit Widget(Vector2 size = {}, Pivot pivot = Pivot::Center) : pivot(pivot), box(size) {}

    virtual Vector2 Size() const { return box; }
    void SetSize(Vector2 size) { box = size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { box.x = width; }
    void SetHeight(float height) { box.y = height; }

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// In its object's own space.
    Rect LocalRect() const;
    Rect RectIn(const SceneObject& space) const;
    Rect WorldRect() const;

    /// The box around the enabled widgets on `object` and its active descendants, in the space of `space`. A panel
    /// that clips counts with its own rectangle alone. None without a widget.
    static std::optional<Rect> BoundsOf(const SceneObject& object, const SceneObject& space);

    virtual void Paint(const Painter&) {}

    Pivot pivot;
    /// Multiplies whatever it draws.
    Color color = Color::White();
    /// Presses stop here rather than reach what lies behind. An object with a `PointerHandler` always stops them.
    bool blocksPresses = false;

protected:
    Vector2 box;
};

} // namespace Vantor
