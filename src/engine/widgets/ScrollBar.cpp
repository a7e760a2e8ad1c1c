/*
 * Keeps a thumb's length and place in step with a scroll view each late frame, and turns presses
 * and drags on the track back into the view's value. Both directions use the same measure, `Along`
 * and `Travel`, so a thumb that is held stays under the pointer.
 */
#include "engine/widgets/ScrollBar.h"

namespace Vantor {

void ScrollBar::OnLateFrame() {
    constexpr float ShortestThumb = 40;
    auto& track = *Object().GetComponent<Widget>();
    const float shown = scrollView->VisibleFraction();
    track.SetEnabled(shown < 1);
    thumb->SetEnabled(shown < 1);

    // A track of 400 with a quarter in view gives 100; with a twentieth it would give 20, so 40 is
    // used.
    const float length = std::max(ShortestThumb, (IsVertical() ? track.Height() : track.Width()) * shown);
    IsVertical() ? thumb->SetHeight(length) : thumb->SetWidth(length);
    // `Travel` reads the thumb's size, so the length has to be set first.
    const float along = (scrollView->Value() - 0.5f) * Travel();
    thumb->Object().SetLocalPosition(track.LocalRect().Center() +
                                     (IsVertical() ? Vector2{0, -along} : Vector2{along, 0}));
}

void ScrollBar::OnPointerDown(Vector2 point) {
    const Rect thumbRect = thumb->WorldRect();
    const float fromThumb = Along(point) - Along(thumbRect.Center());
    // On the thumb, the grip keeps it from jumping to the pointer. Elsewhere on the track it is 0,
    // and the thumb centres on the press.
    grip = std::abs(fromThumb) <= (IsVertical() ? thumbRect.height : thumbRect.width) / 2 ? fromThumb : 0;
    OnPointerDrag(point);
}

void ScrollBar::OnPointerDrag(Vector2 point) {
    if (Travel() > 0)
        scrollView->SetValue((Along(point) - grip) / Travel() + 0.5f);
}

bool ScrollBar::IsVertical() const {
    return scrollView->movement == ScrollView::Movement::Vertical;
}

float ScrollBar::Along(Vector2 worldPoint) const {
    const Vector2 offset = worldPoint - Object().GetComponent<Widget>()->WorldRect().Center();
    return IsVertical() ? -offset.y : offset.x;
}

float ScrollBar::Travel() const {
    const Vector2 spare = Object().GetComponent<Widget>()->Size() - thumb->Size();
    return IsVertical() ? spare.y : spare.x;
}

} // namespace Vantor
