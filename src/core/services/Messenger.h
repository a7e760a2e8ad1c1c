#pragma once

#include "core/Namespaces.h"
#include "engine/base/Event.h"

#include <map>
#include <stdexcept>
#include <typeindex>

namespace Kestrel::Core {

/// A message bus: a message reaches the subscribers of its type, in subscription order.
class Messenger {
public:
    /// Throws, and changes nothing, when the handler is subscribed already.
    template <class T>
    void Subscribe(Action<const T&> handler) {
        if (EventOf<T>().Contains(handler))
            throw std::invalid_argument("This handler is already subscribed.");
        EventOf<T>().Add(std::move(handler));
    }

    template <class T>
    void Unsubscribe(const Action<const T&>& handler) {
        EventOf<T>().Remove(handler);
    }

    template <class T>
    void Invoke(const T& message) {
        EventOf<T>()(message);
    }

private:
    template <class T>
    Event<const T&>& EventOf() {
        std::shared_ptr<void>& event = events[typeid(T)];
        if (!event)
            event = std::make_shared<Event<const T&>>();
        return *static_cast<Event<const T&>*>(event.get());
    }

    std::map<std::type_index, std::shared_ptr<void>> events;
};

} // namespace Kestrel::Core
