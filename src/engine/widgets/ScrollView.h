#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/PanelWidget.h"

namespace Vantor {

/// Moves `content` behind the clipping panel of its own object, by drag or wheel. The widgets below `content` set the
/// extent. A drag glides on, and gives a little at the ends.
class ScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical, None };

    explicit ScrollView(Movement movement = Movement::Vertical) : movement(movement) {}

    void OnCreate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;

    /// 0 at the start (top or left) and 1 at the end. Content that fits is placed likewise: 0.5 centres it.
    float Value() const;
    void SetValue(float value);
    void ResetPosition() { SetValue(0); }
    /// Pulls content that was moved, or has shrunk, back inside the view.
    void RestrictWithinBounds();
    /// Scrolls as little as brings the object's widgets into view.
    void Reveal(const SceneObject& object);

    bool ContentFits() const { return Range() <= 0; }
    /// How much of the content is in view, 0 to 1.
    float VisibleFraction() const;

    // For the pointer router
    void BeginDrag();
    void Drag(Vector2 worldDelta);
    void EndDrag();
    void Wheel(float notches);

    /// Raised whenever the content has moved.
    Event<> Scrolled;
    Movement movement;
    /// A child of this object.
    Ref<SceneObject> content;
    /// Room kept before the first and after the last widget.
    float padding = 0;

private:
    /// Along the movement, growing towards the end of the list.
    struct Stretch {
        float start = 0;
        float length = 0;
    };

    Stretch Along(const Rect& rect) const;
    Stretch View() const;
    Stretch Content() const;
    float Range() const { return Content().length - View().length; }
    /// How far the content's start has gone past the view's.
    float Offset() const { return View().start - Content().start; }
    float Overshoot() const;
    void MoveBy(float distance);
    void Stop();

    float velocity = 0;
    float draggedThisFrame = 0;
    float wheelDistanceLeft = 0;
    float fittedValue = 0;
    bool dragging = false;
};

/// Names the scroll view that drags on its object move. Without one, it is the nearest scroll view above.
class ScrollDragger : public Component {
public:
    Ref<ScrollView> scrollView;
};

} // namespace Vantor
