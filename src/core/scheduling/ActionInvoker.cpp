/*
 * Delays actions by pairing each with a routine in one process-wide list. The entry is the
 * permission to run: a routine looks its action up after waiting and does nothing if it is gone.
 */
#include "core/scheduling/ActionInvoker.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"

#include <algorithm>

namespace MTR {
namespace {

struct Registration {
    Action<> action;
    Routine routine;
};

std::vector<Registration>& Registrations() {
    return Process::State<std::vector<Registration>>();
}

// The pointer goes into the vector, so adding or erasing entries invalidates it.
Registration* Find(const Action<>& action) {
    const auto found = std::ranges::find(Registrations(), action, &Registration::action);
    return found == Registrations().end() ? nullptr : &*found;
}

bool Unregister(const Action<>& action) {
    return std::erase_if(Registrations(), [&](const Registration& entry) { return entry.action == action; }) > 0;
}

void Register(Component& component, const Action<>& action, const Routine& routine) {
    std::erase_if(Registrations(), [](const Registration& entry) { return !entry.action; });
    if (Unregister(action))
        Log::Warning("[ActionInvoker] Overriding enumerator for action 'unknown'.");
    // The entry is in place before the routine starts, as the routine depends on finding it. A
    // replaced routine is not stopped here.
    Registrations().push_back({action, routine});
    component.StartRoutine(routine);
}

Yield Delay(float seconds, bool realtime) {
    return realtime ? WaitForSecondsRealtime(seconds) : WaitForSeconds(seconds);
}

// The action is taken by value because the routine outlives the call that created it.
Routine Once(Action<> action, Yield delay) {
    co_yield delay;
    // Unregistering comes first, so the action can schedule itself again while it runs without its
    // new entry being removed.
    if (Unregister(action))
        action();
}

Routine Repeatedly(Action<> action, float time, float repeatRate, bool realtime) {
    co_yield Delay(time, realtime);
    // The check before each run ends the loop once the action is unregistered. With time 2 and
    // repeatRate 5 it runs after about 2, 7 and 12 seconds.
    while (Find(action)) {
        action();
        co_yield Delay(repeatRate, realtime);
    }
}

} // namespace

void ActionInvoker::InvokeNextFrame(Component& component, const Action<>& action) {
    Register(component, action, Once(action, NextFrame));
}

void ActionInvoker::Invoke(Component& component, const Action<>& action, float time, bool realtime) {
    Register(component, action, Once(action, Delay(time, realtime)));
}

void ActionInvoker::InvokeRepeating(Component& component, const Action<>& action, float time, float repeatRate,
                                    bool realtime) {
    Register(component, action, Repeatedly(action, time, repeatRate, realtime));
}

bool ActionInvoker::IsInvoking(const Component&, const Action<>& action) {
    return Find(action) != nullptr;
}

void ActionInvoker::CancelInvoke(Component& component, const Action<>& action) {
    if (const Registration* registration = Find(action)) {
        // Stopping comes before unregistering, which erases the entry that holds the routine.
        component.StopRoutine(registration->routine);
        Unregister(action);
    }
}

} // namespace MTR
