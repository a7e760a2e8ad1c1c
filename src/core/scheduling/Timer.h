#pragma once

#include "core/Namespaces.h"
#include "engine/base/Action.h"

namespace KestrelEngine {

/// The handle of an action that `TimerManager` calls at a time.
class Timer {
public:
    explicit Timer(Vantor::Action<> action) : _action(std::move(action)) {}
    virtual ~Timer() = default;

    const Vantor::Action<>& Action() const { return _action; }
    bool IsCancelled() const { return _cancelled; }

    /// Harmless when repeated, and from inside the timer's own action.
    virtual void Cancel() {
        _cancelled = true;
        _action = nullptr;
    }

private:
    Vantor::Action<> _action;
    bool _cancelled = false;
};

using TimerPtr = std::shared_ptr<Timer>;

} // namespace KestrelEngine
