/*
 * Turns stored places into a local position and size. Pin and Fill write places on the object's
 * Anchor, adding one if there is none, and apply them at once; later calls to Apply work them out
 * again from the reference widget's current rectangle.
 */
#include "engine/widgets/Anchor.h"

namespace Vantor {

Anchor& Anchor::Pin(SceneObject& object, Pivot point, Vector2 offset) {
    auto& anchor = object.GetOrAddComponent<Anchor>();
    anchor.x = {PivotFraction(point).x, offset.x};
    anchor.y = {PivotFraction(point).y, offset.y};
    anchor.Apply();
    return anchor;
}

Anchor& Anchor::Fill(SceneObject& object, Margins margins) {
    auto& anchor = object.GetOrAddComponent<Anchor>();
    anchor.left = {0, margins.left};
    // Offsets grow rightwards and upwards, so the right and top margins are negated to point
    // inwards.
    anchor.right = {1, -margins.right};
    anchor.bottom = {0, margins.bottom};
    anchor.top = {1, -margins.top};
    anchor.Apply();
    return anchor;
}

void Anchor::Apply() {
    SceneObject* parent = Object().Parent();
    if (!parent)
        return;
    const Widget* reference = target ? target.Get() : parent->GetComponentInParent<Widget>();
    if (!reference)
        return;

    // Measured in the parent's space, because the result is written as a local position.
    const Rect area = reference->RectIn(*parent);
    const auto across = [&](Place place) { return area.x + area.width * place.relative + place.absolute; };
    const auto up = [&](Place place) { return area.y + area.height * place.relative + place.absolute; };

    Vector3 position = Object().LocalPosition();
    if (x)
        position.x = across(*x);
    if (y)
        position.y = up(*y);
    // One edge alone does nothing. With edges at 10 and 110 and a centred pivot, the width becomes
    // 100 and the position 60, replacing what `x` gave.
    if (Widget* widget = left && right ? Object().GetComponent<Widget>() : nullptr) {
        widget->SetWidth(across(*right) - across(*left));
        position.x = Lerp(across(*left), across(*right), PivotFraction(widget->pivot).x);
    }
    if (Widget* widget = bottom && top ? Object().GetComponent<Widget>() : nullptr) {
        widget->SetHeight(up(*top) - up(*bottom));
        position.y = Lerp(up(*bottom), up(*top), PivotFraction(widget->pivot).y);
    }
    if (position != Object().LocalPosition())
        Object().SetLocalPosition(position);
}

} // namespace Vantor
