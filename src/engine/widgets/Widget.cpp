/*
 * Works out where widgets lie: the pivot and size give a rectangle around the object's origin, and
 * a transform carries it into the world or another object's space. `BoundsOf` walks an object's
 * subtree and multiplies local transforms on the way down, starting from what `Between` found.
 */
#include "engine/widgets/Widget.h"

#include "engine/base/Math.h"
#include "engine/widgets/PanelWidget.h"

namespace Vantor {
namespace {

Affine LocalTransform(const SceneObject& object) {
    const float angle = object.LocalRotation() * Math::DegreesToRadians;
    const Vector2 across{std::cos(angle), std::sin(angle)};
    return {across * object.LocalScale().x, Vector2{-across.y, across.x} * object.LocalScale().y,
            object.LocalPosition()};
}

/// Where it can, it goes by local transforms: they are exact, and hold while a tween has scaled a parent to nothing.
Affine Between(const SceneObject& object, const SceneObject& space) {
    // Each step puts one more transform in front, stopping before `space`'s own. If `space` is
    // neither the object nor an ancestor, the loop ends with a map to the world, which the inverse
    // of `space` then completes.
    Affine toSpace;
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        if (step == &space)
            return toSpace;
        toSpace = LocalTransform(*step) * toSpace;
    }
    const auto map = [&](Vector3 point) { return space.ToWorld().InversePoint(toSpace.Point(point)); };
    const Vector3 origin = map({});
    // Subtracting the origin leaves pure directions, without the translation.
    return {(map({1, 0}) - origin).XY(), (map({0, 1}) - origin).XY(), origin};
}

void AddBounds(const SceneObject& object, const Affine& toSpace, std::optional<Rect>& bounds) {
    if (const auto* widget = object.GetComponent<Widget>(); widget && widget->IsEnabled()) {
        const Rect rect = toSpace.Box(widget->LocalRect());
        bounds = bounds ? bounds->Union(rect) : rect;
        if (const auto* panel = dynamic_cast<const PanelWidget*>(widget); panel && panel->clips)
            return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (const SceneObject& child = object.Child(i); child.IsActive() && !child.IsBeingDestroyed())
            AddBounds(child, toSpace * LocalTransform(child), bounds);
}

} // namespace

Vector2 PivotFraction(Pivot pivot) {
    const int index = int(pivot);
    // Relies on the enum's row order: `BottomRight` is 8, so column 2 and row 2, giving (1, 0).
    const int column = index % 3, row = index / 3;
    return {float(column) / 2, 1 - float(row) / 2};
}

Rect Widget::LocalRect() const {
    const Vector2 size = Size();
    const Vector2 fraction = PivotFraction(pivot);
    // A 100 by 40 widget with pivot `TopLeft` spans x from 0 to 100 and y from -40 to 0.
    return {-size.x * fraction.x, -size.y * fraction.y, size.x, size.y};
}

Rect Widget::RectIn(const SceneObject& space) const {
    return Between(Object(), space).Box(LocalRect());
}

Rect Widget::WorldRect() const {
    return Object().ToWorld().Box(LocalRect());
}

std::optional<Rect> Widget::BoundsOf(const SceneObject& object, const SceneObject& space) {
    std::optional<Rect> bounds;
    AddBounds(object, Between(object, space), bounds);
    return bounds;
}

} // namespace Vantor
