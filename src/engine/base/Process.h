#pragma once

#include <utility>

namespace Vantor {

/// Holds everything that lives as long as one run of the game. There are no other mutable statics, so a test can
/// "restart the process" with `Reset`.
class Process {
public:
    /// The run's one `T`, default-constructed at first use.
    template <class T>
    static T& State() {
        if (!slot<T>) {
            slot<T> = new T();
            AtReset([] { delete std::exchange(slot<T>, nullptr); });
        }
        return *slot<T>;
    }

    /// Destroys all state, newest first.
    static void Reset();

private:
    static void AtReset(void (*destroy)());

    template <class T>
    static inline T* slot = nullptr;
};

} // namespace Vantor
