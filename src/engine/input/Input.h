#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace Vantor {

enum class MouseButton { Left, Right, Middle };
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Home, End };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player does in this frame. Positions are screen pixels from the bottom left. A touch is never also
/// reported as the mouse.
namespace Input {

Vector2 MousePosition();
/// Held, pressed in this frame, and released in this frame. A press and its release never share a frame.
bool GetMouseButton(MouseButton button = MouseButton::Left);
bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
bool GetMouseButtonUp(MouseButton button = MouseButton::Left);
/// Notches in this frame; y is positive away from the player.
Vector2 MouseScrollDelta();

/// In the order they began. A touch is listed for the last time in the frame in which it ends.
const std::vector<Touch>& Touches();

/// Pressed in this frame. A held editing key repeats.
bool GetKeyDown(Key key);
/// Nobody else sees this frame's key.
void ConsumeKey();
/// UTF-8, typed or pasted in this frame. A frame has text or one key, never both, so their order is kept.
const std::string& TypedText();

/// On while a text field has the focus, so that the system's input method opens, near `area`.
void SetTextEntry(bool active, const Rect& area = {});
bool IsTextEntryActive();
Rect TextEntryArea();

// For the host and for tests. Events take effect in order, from the next frame on.

void PostMouseMove(Vector2 position);
void PostMouseButton(MouseButton button, bool down);
void PostWheel(Vector2 notches);
void PostTouch(Touch touch);
void PostKey(Key key);
void PostText(std::string text);
bool HasPendingEvents();

/// Takes in this frame's events; the stage calls it.
void BeginFrame();

} // namespace Input
} // namespace Vantor
