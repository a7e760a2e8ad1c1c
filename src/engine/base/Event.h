#pragma once

#include "engine/base/Action.h"

#include <vector>

namespace Vantor {

/// Calls its handlers in subscription order. A handler may subscribe, unsubscribe, raise the event again or destroy
/// it: each raise works on the handlers as they were when it began. Handlers go with their owners.
///
///     state.ValueChanged.Add(this, &HUDView::OnValueChanged);
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    void Add(Handler handler) {
        std::erase_if(handlers, [](const Handler& existing) { return !existing; });
        handlers.push_back(std::move(handler));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the latest subscription of the handler, if any.
    void Remove(const Handler& handler) {
        for (auto position = handlers.end(); position != handlers.begin();) {
            if (*--position == handler) {
                handlers.erase(position);
                return;
            }
        }
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler(owner, method));
    }

    bool Contains(const Handler& handler) const {
        for (const Handler& existing : handlers)
            if (existing == handler)
                return true;
        return false;
    }

    bool IsEmpty() const {
        for (const Handler& handler : handlers)
            if (handler)
                return false;
        return true;
    }

    void Clear() { handlers.clear(); }

    void operator()(Args... args) const {
        const std::vector<Handler> snapshot = handlers;
        for (const Handler& handler : snapshot)
            handler(args...);
    }

private:
    std::vector<Handler> handlers;
};

} // namespace Vantor
