/*
 * Queues what the host posts and turns it into a state that stays the same for a whole frame.
 * `BeginFrame` clears what belonged to the last frame, then hands events to `Devices::Take` from
 * the front of the queue until one is refused. The refused event and all behind it stay for the
 * next frame, so order is kept and quick input is spread over frames instead of being lost. The
 * queries read that state, which lives in `Process::State`.
 */
#include "engine/input/Input.h"

#include "engine/base/Process.h"

#include <array>
#include <deque>
#include <optional>
#include <variant>

namespace Vantor::Input {
namespace {

struct MouseMove {
    Vector2 position;
};

struct ButtonChange {
    MouseButton button;
    bool down;
};

struct Wheel {
    Vector2 notches;
};

struct Button {
    bool held = false;
    bool changed = false;
};

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

/// Each `Take` refuses an event that would hide an earlier one of the same frame; it waits for the next.
struct Devices {
    void StartFrame() {
        for (Button& button : buttons)
            button.changed = false;
        // Ended touches go before the others become stationary; the other way round, a lifted
        // finger would stay in the list.
        std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
        for (Touch& touch : touches)
            touch.phase = TouchPhase::Stationary;
        wheel = {};
        key.reset();
        text.clear();
        moved = false;
    }

    bool Take(MouseMove move) {
        // A frame with a press or release keeps the position where it happened; a later move
        // waits.
        if (std::ranges::any_of(buttons, &Button::changed))
            return false;
        moved = moved || mouse != move.position;
        mouse = move.position;
        return true;
    }

    bool Take(ButtonChange change) {
        Button& button = buttons[int(change.button)];
        // A repeat of the present state is dropped, not refused, or it would hold up the queue.
        if (button.held == change.down)
            return true;
        // The last stretch of a drag gets a frame of its own before the release.
        if (button.changed || (moved && !change.down))
            return false;
        button = {change.down, true};
        return true;
    }

    bool Take(Wheel turn) {
        wheel += turn.notches;
        return true;
    }

    bool Take(Touch touch) {
        const auto known = std::ranges::find(touches, touch.fingerId, &Touch::fingerId);
        // A finger that is not listed can only enter with `Began`; its other events are dropped.
        if (known == touches.end()) {
            if (touch.phase == TouchPhase::Began)
                touches.push_back(touch);
            return true;
        }
        // Began, Moved, Ended posted together take two frames: the first shows Began; in the
        // second, Ended overwrites Moved. A finger id used again right after its end waits until
        // the old touch is erased.
        if (known->phase == TouchPhase::Began || IsOver(known->phase))
            return false;
        *known = touch;
        return true;
    }

    bool Take(Key pressed) {
        // "ab", Backspace, "c" posted together take three frames, whereas texts with no key
        // between them are joined in one.
        if (key || !text.empty())
            return false;
        key = pressed;
        return true;
    }

    bool Take(const std::string& typed) {
        if (!key)
            text += typed;
        return !key;
    }

    std::deque<std::variant<MouseMove, ButtonChange, Wheel, Touch, Key, std::string>> pending;
    // Outside the screen until the first move arrives.
    Vector2 mouse{-1, -1};
    bool moved = false;
    std::array<Button, 3> buttons;
    Vector2 wheel;
    std::vector<Touch> touches;
    std::optional<Key> key;
    std::string text;
    std::optional<Rect> textEntry;
};

Devices& Current() {
    return Process::State<Devices>();
}

} // namespace

Vector2 MousePosition() {
    return Current().mouse;
}

bool GetMouseButton(MouseButton button) {
    return Current().buttons[int(button)].held;
}

bool GetMouseButtonDown(MouseButton button) {
    return Current().buttons[int(button)].changed && GetMouseButton(button);
}

bool GetMouseButtonUp(MouseButton button) {
    return Current().buttons[int(button)].changed && !GetMouseButton(button);
}

Vector2 MouseScrollDelta() {
    return Current().wheel;
}

const std::vector<Touch>& Touches() {
    return Current().touches;
}

bool GetKeyDown(Key key) {
    return Current().key == key;
}

void ConsumeKey() {
    Current().key.reset();
}

const std::string& TypedText() {
    return Current().text;
}

void SetTextEntry(bool active, const Rect& area) {
    Current().textEntry = active ? std::optional(area) : std::nullopt;
}

bool IsTextEntryActive() {
    return Current().textEntry.has_value();
}

Rect TextEntryArea() {
    return Current().textEntry.value_or(Rect{});
}

void PostMouseMove(Vector2 position) {
    Current().pending.emplace_back(MouseMove{position});
}

void PostMouseButton(MouseButton button, bool down) {
    Current().pending.emplace_back(ButtonChange{button, down});
}

void PostWheel(Vector2 notches) {
    Current().pending.emplace_back(Wheel{notches});
}

void PostTouch(Touch touch) {
    Current().pending.emplace_back(touch);
}

void PostKey(Key key) {
    Current().pending.emplace_back(key);
}

void PostText(std::string text) {
    Current().pending.emplace_back(std::move(text));
}

bool HasPendingEvents() {
    return !Current().pending.empty();
}

void BeginFrame() {
    Devices& devices = Current();
    devices.StartFrame();
    const auto take = [&](const auto& event) { return devices.Take(event); };
    // The first event of a frame is always taken, because `StartFrame` has cleared every condition
    // on which a `Take` refuses. A new reason to refuse must be cleared there too, or the queue
    // would stop for good.
    while (!devices.pending.empty() && std::visit(take, devices.pending.front()))
        devices.pending.pop_front();
}

} // namespace Vantor::Input
