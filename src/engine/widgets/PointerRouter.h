#pragma once

#include "engine/widgets/Widget.h"

namespace Vantor {

class ScrollView;

/// Hands the mouse and the fingers to the widgets, at the start of each frame.
class PointerRouter : public Trackable {
public:
    static PointerRouter& Current();

    PointerRouter();

    /// Its `IPressListener`s hear of every press that hits no widget, and of its release.
    void SetUnhandledPressReceiver(SceneObject* receiver) { unhandledReceiver = receiver; }
    /// The mouse is over a widget that would stop a press.
    bool IsMouseOverWidget() const { return mouseOverWidget; }

    /// Raised for each press, with the widget it hit or null.
    Event<Widget*> Pressed;

private:
    struct Press {
        int pointer = 0;
        Vector2 start;
        Vector2 last;
        Ref<Widget> widget;
        /// Null once the press has been cancelled.
        Ref<SceneObject> handler;
        Ref<ScrollView> scrollView;
        Ref<SceneObject> unhandledReceiver;
        bool scrolling = false;
    };

    void RouteFrame();
    void RouteMouse();
    void RouteTouches();
    void Hover(SceneObject* object);
    void Begin(int pointer, Vector2 pixel);
    void Move(int pointer, Vector2 pixel);
    void End(int pointer, Vector2 pixel, bool cancelled);

    std::vector<Press> presses;
    Ref<SceneObject> hovered;
    Ref<SceneObject> unhandledReceiver;
    Vector2 lastMouse;
    bool mouseOverWidget = false;
};

} // namespace Vantor
