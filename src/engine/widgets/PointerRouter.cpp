/*
 * Turns the frame's mouse and touch state into hover, press, drag, release and wheel calls on the
 * widgets beneath. Mouse and fingers share `Begin`, `Move` and `End`, which keep one `Press` per
 * pointer id in `presses`. A press inside a scroll view becomes a scroll once it wanders far
 * enough; the pressed handler then hears a release that is no click. Hover and wheel belong to the
 * mouse alone and rest while any press is held.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/base/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTree.h"

#include <utility>

namespace Vantor {
namespace {

// Shares `presses` with the finger ids, so it must differ from all of them.
constexpr int MousePointer = -1;
/// In units: a press that wanders less is still a click.
constexpr float DragThreshold = 10;
/// Widgets come and go under a mouse that stands still, but a few frames' delay there is not noticed.
constexpr int FramesPerIdleHover = 6;

// Goes through the root above the widget. Without one, the pixel comes back unconverted.
Vector2 ToWorld(const Widget& widget, Vector2 pixel) {
    const auto* root = widget.Object().GetComponentInParent<WidgetRoot>();
    return root ? root->FromScreen(pixel) : pixel;
}

// Accepts null. It is asked again before each round of calls, so a handler that stops taking the
// pointer in mid-press hears nothing more, not even the release.
PointerHandler* HandlerOn(const SceneObject* object) {
    auto* handler = object ? object->GetComponent<PointerHandler>() : nullptr;
    return handler && handler->TakesPointer() ? handler : nullptr;
}

ScrollView* ScrollViewOf(const Widget& widget) {
    const auto* dragger = widget.Object().GetComponent<ScrollDragger>();
    return dragger && dragger->scrollView ? dragger->scrollView.Get()
                                          : widget.Object().GetComponentInParent<ScrollView>();
}

// Null both for a miss and for a widget that is not interactive. Where it matters that such a
// widget still stops the press, look at `hit` itself.
Widget* Reacting(const std::optional<PlacedWidget>& hit) {
    return hit && hit->interactive ? hit->widget : nullptr;
}

} // namespace

PointerRouter& PointerRouter::Current() {
    return Process::State<PointerRouter>();
}

PointerRouter::PointerRouter() {
    Stage::Current().InputPhase.Add(this, &PointerRouter::RouteFrame);
}

void PointerRouter::RouteFrame() {
    RouteMouse();
    RouteTouches();
}

void PointerRouter::RouteMouse() {
    const Vector2 pixel = Input::MousePosition();
    const bool moved = std::exchange(lastMouse, pixel) != pixel;
    const bool down = Input::GetMouseButtonDown();
    const bool up = Input::GetMouseButtonUp();
    const Vector2 wheel = Input::MouseScrollDelta();

    // A press and its release can fall in the same frame, so the beginning is handled before the
    // end. `Begin` takes the new position, which makes a separate move needless.
    if (down)
        Begin(MousePointer, pixel);
    else if (moved)
        Move(MousePointer, pixel);
    if (up)
        End(MousePointer, pixel, false);

    if (!moved && !down && !up && wheel == Vector2{} && Time::FrameCount() % FramesPerIdleHover != 0)
        return;
    // A drag belongs to what it started on, whatever it passes over.
    const auto hit = presses.empty() ? WidgetTree::HitTest(pixel) : std::nullopt;
    // During a press nothing is hit-tested, so the answer comes from where the oldest press began.
    mouseOverWidget = presses.empty() ? hit.has_value() : presses.front().widget != nullptr;
    Widget* widget = Reacting(hit);
    // `hit` is empty during a press, so the hovered widget is told that the mouse left as soon as
    // the button goes down, and can be hovered again once the press has ended.
    Hover(widget && HandlerOn(&widget->Object()) ? &widget->Object() : nullptr);
    if (ScrollView* view = widget && wheel != Vector2{} ? ScrollViewOf(*widget) : nullptr)
        view->Wheel(wheel.y - wheel.x);
}

void PointerRouter::RouteTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            Begin(touch.fingerId, touch.position);
        else if (touch.phase == TouchPhase::Moved)
            Move(touch.fingerId, touch.position);
        else if (touch.phase != TouchPhase::Stationary)
            End(touch.fingerId, touch.position, touch.phase == TouchPhase::Canceled);
    }
}

// An object that stays hovered is told `true` again on every pass, so handlers must bear repeats.
// `false` comes only when the object changes.
void PointerRouter::Hover(SceneObject* object) {
    if (PointerHandler* handler = hovered != object ? HandlerOn(hovered) : nullptr)
        handler->OnPointerHover(false);
    hovered = object;
    if (PointerHandler* handler = HandlerOn(object))
        handler->OnPointerHover(true);
}

void PointerRouter::Begin(int pointer, Vector2 pixel) {
    // Drops a press whose release never came, so that an id occurs at most once in `presses`.
    End(pointer, pixel, true);
    const auto hit = WidgetTree::HitTest(pixel);
    Press press{.pointer = pointer};
    PointerHandler* handler = nullptr;
    if (hit) {
        press.widget = hit->widget;
        press.start = press.last = ToWorld(*hit->widget, pixel);
    } else {
        // Kept with the press, so that the release reaches the same receiver even if another has
        // been set meanwhile.
        press.unhandledReceiver = unhandledReceiver;
    }
    if (Widget* widget = Reacting(hit)) {
        handler = HandlerOn(&widget->Object());
        press.handler = handler ? &widget->Object() : nullptr;
        // Without a scroll view the press can never turn into a scroll, so a slider or scroll bar
        // keeps its drag.
        press.scrollView = handler && handler->TakesDrags() ? nullptr : ScrollViewOf(*widget);
    }
    presses.push_back(press);

    // Raised before the handler is called, so a text input elsewhere gives up its focus first.
    Pressed(press.widget);
    if (handler)
        handler->OnPointerDown(press.start);
    if (press.unhandledReceiver)
        press.unhandledReceiver->Send(&IPressListener::OnPress, true);
}

void PointerRouter::Move(int pointer, Vector2 pixel) {
    const auto press = std::ranges::find(presses, pointer, &Press::pointer);
    if (press == presses.end() || !press->widget)
        return;
    const Vector2 point = ToWorld(*press->widget, pixel);
    PointerHandler* handler = HandlerOn(press->handler);

    // Measured from the start rather than the last point, so a slow drag adds up too. Content that
    // fits leaves the press a click.
    if (!press->scrolling && press->scrollView && (point - press->start).Length() > DragThreshold &&
        !press->scrollView->ContentFits()) {
        // Clearing the local pointer as well keeps this same move from reaching the handler as a
        // drag.
        if (handler)
            std::exchange(handler, nullptr)->OnPointerUp(false);
        press->handler = nullptr;
        press->scrolling = true;
        // The list may recycle the widget that was pressed.
        press->widget = press->scrollView->Object().GetComponent<Widget>();
        press->scrollView->BeginDrag();
    }
    // `last` stays at the start until scrolling begins, so the first step covers the whole way: a
    // press that has wandered 12 units moves the content by 12, not by the 2 beyond the threshold.
    if (press->scrolling && press->scrollView)
        press->scrollView->Drag(point - std::exchange(press->last, point));
    else if (handler)
        handler->OnPointerDrag(point);
}

void PointerRouter::End(int pointer, Vector2 pixel, bool cancelled) {
    const auto found = std::ranges::find(presses, pointer, &Press::pointer);
    if (found == presses.end())
        return;
    // Copied and removed before any call goes out, so that callbacks find this press already gone.
    const Press press = *found;
    presses.erase(found);

    if (press.scrolling && press.scrollView)
        press.scrollView->EndDrag();
    if (press.unhandledReceiver)
        press.unhandledReceiver->Send(&IPressListener::OnPress, false);
    if (PointerHandler* handler = HandlerOn(press.handler)) {
        // A click needs the release to hit the very widget that was pressed. A press that became a
        // scroll has no handler left and never gets here.
        const bool clicked = !cancelled && Reacting(WidgetTree::HitTest(pixel)) == press.widget;
        Log::Guarded([&] { handler->OnPointerUp(clicked); });
    }
}

} // namespace Vantor
