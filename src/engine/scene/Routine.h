#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <variant>

namespace Vantor {

/// An object that a routine can yield: an engine wait, a request, a promise, or a value for whoever drives it.
class Yieldable {
public:
    virtual ~Yieldable() = default;
    /// Asked once a frame by the engine's runner.
    virtual bool KeepWaiting() { return false; }
};

/// `co_yield NextFrame;`
inline constexpr std::monostate NextFrame;

class Routine;

/// What a routine waits for: the next frame, an absolute game time, an object, or a child routine.
using Yield = std::variant<std::monostate, double, std::shared_ptr<Yieldable>, Routine>;

/// A resumable sequence of steps, written as a coroutine. Nothing runs before the first `Step`. Copies are the same
/// routine; a default-constructed one is none. Take parameters by value, and never make a capturing lambda one.
class Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(std::nullptr_t) {}

    /// Runs to the next yield; false when the routine has ended. An exception ends it and passes to the caller.
    bool Step() const;
    /// The last yield, which stays readable after the routine has ended or was stopped.
    const Yield& Current() const;
    bool IsDone() const;
    /// Its code is on the call stack right now.
    bool IsStepping() const;

    /// The same for all copies; for use as a key.
    const void* Id() const { return frame.get(); }
    explicit operator bool() const { return frame != nullptr; }
    bool operator==(const Routine&) const = default;

private:
    struct Frame;

    std::shared_ptr<Frame> frame;
};

struct Routine::promise_type {
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yield value);
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Yield current;
    std::exception_ptr failure;
};

/// The yielded object as a `T`, or null when it is something else.
template <class T>
std::shared_ptr<T> YieldedAs(const Yield& yield) {
    const auto* object = std::get_if<std::shared_ptr<Yieldable>>(&yield);
    return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
}

/// Engine waits, counted from the call: in scaled engine time and in real time.
std::shared_ptr<Yieldable> WaitForSeconds(double seconds);
std::shared_ptr<Yieldable> WaitForSecondsRealtime(double seconds);

} // namespace Vantor
