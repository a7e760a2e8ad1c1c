#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Vantor {

/// A callback that can be compared and that does nothing once its owner is gone.
///
///     Action<int>{this, &Shop::OnLevel}     equal to any other action of that owner and method
///     Action<int>{this, [this](int) {...}}  equal only to its copies
///     Action<int>{[](int) {...}}            no owner: it must capture nothing that can go away
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<std::decay_t<Function>, Action> && std::invocable<Function&, Args...>)
        Action(Function function)
        : call(std::make_shared<const Call>(std::move(function))) {}

    template <class Function>
    requires std::invocable<Function&, Args...> Action(const Trackable* owner, Function function)
        : Action(std::move(function)) {
        lifeline = owner->GetLifeline();
    }

    template <std::derived_from<Trackable> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Action(Owner* owner, Method method)
        : Action(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {
        static_assert(sizeof(method) == sizeof(MethodKey));
        std::memcpy(methodKey.data(), &method, sizeof(method));
    }

    /// Set, and its owner (if it has one) still exists.
    explicit operator bool() const { return call && (!lifeline || *lifeline); }

    void operator()(Args... args) const {
        if (!*this)
            return;
        // The callback may well overwrite the action that is running it.
        const auto running = call;
        (*running)(std::forward<Args>(args)...);
    }

    bool operator==(const Action& other) const {
        return call == other.call ||
               (methodKey != MethodKey{} && methodKey == other.methodKey && lifeline == other.lifeline);
    }

private:
    using Call = std::function<void(Args...)>;
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    std::shared_ptr<const Call> call;
    Lifeline lifeline;
    MethodKey methodKey{};
};

} // namespace Vantor
