#pragma once

#include "engine/base/Geometry.h"

namespace Vantor {

/// Implemented by a component that reacts to the mouse or a finger on its object's widget. Points are world
/// positions of the interface.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// While false it gets none of the calls below, but still keeps presses from what lies behind it.
    virtual bool TakesPointer() const = 0;
    /// Otherwise a drag that starts on it cancels the press and moves the scroll view around it.
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerHover(bool /*over*/) {}
    virtual void OnPointerDown(Vector2 /*point*/) {}
    virtual void OnPointerDrag(Vector2 /*point*/) {}
    /// `clicked`: let go over the widget, and not cancelled.
    virtual void OnPointerUp(bool /*clicked*/) {}
};

/// The message for presses that hit no widget.
class IPressListener {
public:
    virtual ~IPressListener() = default;

    virtual void OnPress(bool isDown) = 0;
};

} // namespace Vantor
