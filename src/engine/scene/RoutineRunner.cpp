/*
 * Drives the coroutines and timed calls that belong to components. `Start` lists a routine and
 * takes its first steps at once; `RunFrame` then runs the delayed calls that are due and resumes
 * the routines whose wait is over. Stopping and cancelling only empty a stack or clear an owner,
 * and a sweep at the end of the pass erases the entry, so a running step can end others without
 * upsetting the loops.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"

namespace Vantor {

// A routine is a shared handle: the copies are cheap, and are the same routine.
EngineRoutine::EngineRoutine(Component& owner, Routine routine) // NOLINT(performance-unnecessary-value-param)
    : owner(owner), root(routine), stack{routine} {}

bool EngineRoutine::IsRunning() const {
    return owner && !stack.empty();
}

// False in the frame of the last resume, so a routine that `RunFrame` reaches just after its start
// is not resumed twice.
bool EngineRoutine::IsDue() const {
    if (!IsRunning() || resumedInFrame == Time::FrameCount())
        return false;
    const auto* object = std::get_if<std::shared_ptr<Yieldable>>(&stack.back().Current());
    return !object || !(*object)->KeepWaiting();
}

// Steps the innermost routine until something has to wait. With P waiting for its child C the
// stack is {P, C}; when C ends it is popped, and P goes on in the same frame.
void EngineRoutine::Resume() {
    resumedInFrame = Time::FrameCount();
    while (!stack.empty()) {
        // The copy keeps the coroutine alive when its own step calls `Stop` and empties the stack.
        const Routine routine = stack.back();
        bool yielded = false;
        // A failure ends the whole chain, the waiting parents too.
        if (!Log::Guarded([&] { yielded = routine.Step(); }))
            Stop();
        if (stack.empty())
            return;
        if (!yielded)
            stack.pop_back();
        else if (const auto* child = std::get_if<Routine>(&routine.Current()))
            stack.push_back(*child);
        else
            return;
    }
}

RoutineRunner& RoutineRunner::Current() {
    return Process::State<RoutineRunner>();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    auto handle = std::make_shared<EngineRoutine>(owner, std::move(routine));
    if (!owner.Object().IsActiveInHierarchy()) {
        Log::Warning("A routine was not started because " + owner.Object().Path() + " is inactive.");
        handle->Stop();
        return handle;
    }
    // Listed before its first steps, so that a `Stop` from inside them finds it.
    routines.push_back(handle);
    // Whoever began it, what fails in its first steps is the owner's: a lasting service's routine begun by a part
    // of a scene is the service's own.
    Stage::Current().RunAsOwner(owner, [&] { handle->Resume(); });
    return handle;
}

void RoutineRunner::Stop(const Component& owner, const Routine& routine) {
    for (const RoutineHandle& handle : routines)
        if (handle->owner == &owner && (!routine || handle->root == routine))
            handle->Stop();
}

bool RoutineRunner::DelayedCall::Matches(const Component& component, const Action<>& wanted) const {
    return owner == &component && (!wanted || action == wanted);
}

void RoutineRunner::Invoke(Component& owner, Action<> action, double delay, double period) {
    calls.push_back({owner, std::move(action), Time::Now() + delay, period});
}

void RoutineRunner::CancelInvoke(const Component& owner, const Action<>& action) {
    for (DelayedCall& call : calls)
        if (call.Matches(owner, action))
            call.owner = nullptr;
}

bool RoutineRunner::IsInvoking(const Component& owner, const Action<>& action) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.Matches(owner, action); });
}

void RoutineRunner::RunFrame() {
    RunDelayedCalls();
    // By index, because a step may start more routines.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        const RoutineHandle handle = routines[i];
        Log::Guarded([&] {
            if (handle->IsDue())
                handle->Resume();
        });
    }
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle->IsRunning(); });
}

void RoutineRunner::RunDelayedCalls() {
    const double now = Time::Now();
    // The count is taken first, so a call added by an action waits for the next frame, even with a
    // delay of 0.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& call = calls[i];
        if (call.due > now || !call.owner)
            continue;
        // Missed beats are dropped: due at 2.0 with a period of 0.5 and now at 3.2, the next due
        // time is 3.2, not 2.5.
        if (call.period > 0)
            call.due = std::max(call.due + call.period, now);
        else
            call.owner = nullptr;
        // Runs a copy and touches `call` no more, because the action may call `Invoke`, which can
        // move the elements of `calls`.
        Log::Guarded(Action<>(call.action));
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

} // namespace Vantor
