/*
 * Turns the pointer's place along the track into the bar's value, and keeps the thumb at that
 * value.
 */
#include "engine/widgets/SliderWidget.h"

namespace Vantor {

void SliderWidget::OnPointerDrag(Vector2 point) {
    const Rect track = Object().GetComponent<Widget>()->WorldRect();
    // Compared after clamping, so dragging on beyond an end raises nothing more.
    const float before = Value();
    SetValue((point.x - track.x) / track.width);
    if (Value() != before)
        Changed(Value());
}

// Also reached through `SetValue`, so the thumb follows values set by code.
void SliderWidget::Show() {
    ProgressBarWidget::Show();
    if (!thumb)
        return;
    const Rect track = Object().GetComponent<Widget>()->LocalRect();
    thumb->SetLocalPosition({track.x + track.width * Value(), thumb->LocalPosition().y});
}

} // namespace Vantor
