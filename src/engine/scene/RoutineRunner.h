#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <vector>

namespace Vantor {

class Component;

/// A started engine routine. Another routine can yield it to wait for its end.
class EngineRoutine : public Yieldable {
public:
    EngineRoutine(Component& owner, Routine routine);

    bool IsRunning() const;
    /// No further step runs. Safe from inside the routine itself.
    void Stop() { stack.clear(); }
    bool KeepWaiting() override { return IsRunning(); }

private:
    friend class RoutineRunner;

    bool IsDue() const;
    void Resume();

    Ref<Component> owner;
    Routine root;
    std::vector<Routine> stack; // the routine, then the children it is waiting for
    std::int64_t resumedInFrame = -1;
};

using RoutineHandle = std::shared_ptr<EngineRoutine>;

/// Runs the components' engine routines and delayed calls. Reached through `Component`.
class RoutineRunner {
public:
    static RoutineRunner& Current();

    RoutineHandle Start(Component& owner, Routine routine);
    /// Stops the owner's runs of `routine`, or all of the owner's when it is none.
    void Stop(const Component& owner, const Routine& routine);

    /// A period of 0 calls once.
    void Invoke(Component& owner, Action<> action, double delay, double period);
    /// An empty action stands for all of the owner's calls, here and in `IsInvoking`.
    void CancelInvoke(const Component& owner, const Action<>& action);
    bool IsInvoking(const Component& owner, const Action<>& action) const;

    void RunFrame();

private:
    struct DelayedCall {
        bool Matches(const Component& component, const Action<>& wanted) const;

        Ref<Component> owner; // cleared when the call is spent or cancelled
        Action<> action;
        double due;
        double period;
    };

    void RunDelayedCalls();

    std::vector<RoutineHandle> routines;
    std::vector<DelayedCall> calls;
};

} // namespace Vantor
