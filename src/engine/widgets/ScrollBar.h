#pragma once

#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/ScrollView.h"

namespace Vantor {

/// Shows and sets a scroll view's position. Its object's widget is the track. It hides while the content fits.
class ScrollBar : public Component, public PointerHandler {
public:
    void OnLateFrame() override;

    bool TakesPointer() const override { return IsActiveAndEnabled(); }
    bool TakesDrags() const override { return true; }
    void OnPointerDown(Vector2 point) override;
    void OnPointerDrag(Vector2 point) override;

    Ref<ScrollView> scrollView;
    /// A child with a centre pivot.
    Ref<Widget> thumb;

private:
    bool IsVertical() const;
    /// From the track's middle towards the end of the list.
    float Along(Vector2 worldPoint) const;
    float Travel() const;

    float grip = 0;
};

} // namespace Vantor
