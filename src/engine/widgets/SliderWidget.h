#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/ProgressBarWidget.h"

namespace Vantor {

/// A progress bar that the player can set, while it is enabled, by pressing its object's widget.
class SliderWidget : public ProgressBarWidget, public PointerHandler {
public:
    bool TakesPointer() const override { return IsActiveAndEnabled(); }
    bool TakesDrags() const override { return IsActiveAndEnabled(); }
    void OnPointerDown(Vector2 point) override { OnPointerDrag(point); }
    void OnPointerDrag(Vector2 point) override;

    /// Raised when the player moves it.
    Event<float> Changed;
    /// Optional: a child that rides on the value.
    Ref<SceneObject> thumb;

private:
    void Show() override;
};

} // namespace Vantor
