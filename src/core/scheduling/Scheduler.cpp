#include "core/scheduling/Scheduler.h"

#include "core/scheduling/Timing.h"
#include "engine/base/TypeName.h"
#include "engine/net/WebRequest.h"

#include <limits>
#include <utility>

namespace Kestrel::Scheduling {
namespace {

constexpr double TimeLeftOfAFrame = 1e-6;

bool WaitsForRequest(const Routine& routine) {
    const auto request = YieldedAs<WebRequest>(routine.Current());
    return request && request->KeepWaiting();
}

} // namespace

void Scheduler::StartRoutine(const Routine& routine, SceneObject* owner) {
    Entry* entry = Find(routine);
    if (entry && entry->registered)
        throw SchedulerException("You are calling StartRoutine on a routine that was already started.");
    if (!entry) {
        Admit(routine, owner);
        return Step(Routine(routine));
    }

    if (owner) {
        if (HasOwner(*entry))
            throw std::invalid_argument("The routine already has an owner.");
        entry->owner = owner;
        entry->debugInfo = DebugInfo(*owner);
    }
    // In the middle of its own step, it is registered with what that step yields.
    if (const Routine child = entry->awaitedChild) {
        // It goes on now, and not a second time when the child ends.
        std::erase(Find(child)->waiters, routine);
        entry->awaitedChild = nullptr;
        Step(Routine(routine));
    }
}

// The copy keeps the caller's routine alive when it was held by an entry or owner that stopping it releases.
void Scheduler::StopRoutine(Routine routine) { // NOLINT(performance-unnecessary-value-param)
    Entry* entry = Find(routine);
    if (!entry || (!entry->registered && !entry->awaitedChild)) {
        Log::Warning("Unable to find routine in _parents");
        // Stopped in its own step, it is registered again with what that step yields: as a routine started anew,
        // but still ended should its owner go.
        if (entry)
            entry->serial = _nextUniqueIdentifier++;
        return;
    }
    if (const Routine child = entry->awaitedChild) {
        std::vector<Routine>& waiters = Find(child)->waiters;
        std::erase(waiters, routine);
        if (waiters.empty())
            StopRoutine(child);
    }
    Release(routine);
}

bool Scheduler::IsRunning(const Routine& routine) const {
    const Entry* entry = Find(routine);
    return entry && entry->registered;
}

void Scheduler::DestroyedSceneObject(const SceneObject& owner) {
    std::vector<Routine> owned;
    for (const auto& [id, entry] : _entries)
        if (entry.owner == &owner)
            owned.push_back(entry.routine);
    for (const Routine& routine : owned)
        if (Find(routine))
            StopRoutine(routine);
}

double Scheduler::TimeLeft(const Routine& routine) {
    const Yield& current = routine.Current();
    if (std::holds_alternative<std::monostate>(current))
        return TimeLeftOfAFrame;
    if (const double* time = std::get_if<double>(&current))
        return *time - Timing::time();

    const Yieldable* object = YieldedAs<Yieldable>(current).get();
    Log::Warning("TimeLeft requested on routine of which current (type " +
                 ClassName(object ? typeid(*object) : typeid(Routine)) + ") is not a double");
    return 0;
}

Routine Scheduler::NextFrame(Action<> action) {
    if (!action)
        co_return;
    co_yield Vantor::NextFrame;
    action();
}

void Scheduler::ExecuteNextFrame(Action<> action) {
    StartRoutine(NextFrame(std::move(action)));
}

void Scheduler::ExecuteNextFrame(SceneObject& owner, Action<> action) {
    StartRoutine(NextFrame(std::move(action)), owner);
}

int Scheduler::Compare(const Routine& x, const Routine& y) const {
    const auto order = TurnOf(x) <=> TurnOf(y);
    return order < 0 ? -1 : order > 0;
}

void Scheduler::OnFrame() {
    if (_routines.empty())
        return;
    const bool anyTimed = _routines.rbegin()->first.group == Turn::GameTime;
    const double now = anyTimed ? Timing::time() : 0;
    std::vector<std::pair<Routine, std::int64_t>> due;
    for (const auto& [turn, routine] : _routines) {
        if (turn.group == Turn::GameTime && turn.time > now)
            break;
        due.emplace_back(routine, Find(routine)->registration);
    }

    for (const auto& [routine, registration] : due) {
        // An earlier step of this pass may have stopped it, or stopped and started it again.
        const Entry* entry = Find(routine);
        if (entry && entry->registered && entry->registration == registration && !WaitsForRequest(routine))
            Step(routine);
    }
}

const Scheduler::Entry* Scheduler::Find(const Routine& routine) const {
    const auto entry = _entries.find(routine.Id());
    return entry == _entries.end() ? nullptr : &entry->second;
}

Scheduler::Entry* Scheduler::Find(const Routine& routine) {
    return const_cast<Entry*>(std::as_const(*this).Find(routine));
}

void Scheduler::Admit(const Routine& routine, SceneObject* owner) {
    _entries[routine.Id()] = {routine, _nextUniqueIdentifier++, owner, owner ? DebugInfo(*owner) : ""};
}

std::string Scheduler::DebugInfo(const SceneObject& owner) {
    // Without the stack trace, which costs too much to take at every start.
    return owner.Path() + ": ";
}

bool Scheduler::HasOwner(const Entry& entry) {
    return entry.owner || entry.owner.IsExpired();
}

bool Scheduler::OwnerIsGone(const Entry& entry) {
    // Removal waits for the end of the frame, but a routine must not run on an object that is on its way out.
    return entry.owner.IsExpired() || (entry.owner && entry.owner->IsBeingDestroyed());
}

Scheduler::Turn Scheduler::TurnOf(const Routine& routine) const {
    const Entry* entry = Find(routine);
    const std::int64_t serial = entry ? entry->serial : _nextUniqueIdentifier;
    const Yield& current = routine.Current();
    if (const double* time = std::get_if<double>(&current))
        // A time that is not a number would break the order; it is simply due.
        return {Turn::GameTime, std::isnan(*time) ? std::numeric_limits<double>::lowest() : *time, serial};
    return {std::holds_alternative<std::monostate>(current) ? Turn::Frame : Turn::Object, 0, serial};
}

void Scheduler::Register(const Routine& routine) {
    Entry& entry = *Find(routine);
    entry.registered = true;
    entry.registration = ++_lastRegistration;
    entry.awaitedChild = nullptr;
    _routines.emplace(TurnOf(routine), routine);
}

void Scheduler::Unregister(const Routine& routine) {
    if (std::exchange(Find(routine)->registered, false))
        _routines.erase(TurnOf(routine));
}

void Scheduler::Step(const Routine& routine) {
    Unregister(routine);
    if (const Entry& entry = *Find(routine); OwnerIsGone(entry)) {
        const std::string name = entry.owner ? entry.owner->name : "unknown";
        Log::Error("Routine was still running on sceneObject (" + name + ") that has been destroyed." +
                   (entry.debugInfo.empty() ? "" : "\n" + entry.debugInfo));
        return Finish(routine);
    }

    bool yielded = false;
    try {
        yielded = routine.Step();
    } catch (...) {
        if (Find(routine))
            Release(routine);
        throw;
    }

    // Its own step may have stopped it, which only renumbers it: it is registered with what the step yielded.
    if (!yielded)
        Finish(routine);
    else if (const Routine* child = std::get_if<Routine>(&routine.Current()))
        WaitForChild(routine, Routine(*child));
    else
        Register(routine);
}

void Scheduler::WaitForChild(const Routine& parent, const Routine& child) {
    const bool running = Find(child) != nullptr;
    if (!running)
        Admit(child, Find(parent)->owner);
    Find(parent)->awaitedChild = child;
    Find(child)->waiters.push_back(parent);

    if (!running)
        Step(child);
    else if (Find(child)->waiters.size() == 1)
        Log::Warning("Child routine was already running, but it had no parent routines!");
}

void Scheduler::Finish(const Routine& routine) {
    for (const Routine& waiter : Release(routine))
        if (IsRunning(waiter))
            Step(waiter);
}

std::vector<Routine> Scheduler::Release(const Routine& routine) {
    Unregister(routine);
    std::vector<Routine> waiters = std::move(Find(routine)->waiters);
    _entries.erase(routine.Id());
    for (const Routine& waiter : waiters)
        Register(waiter);
    return waiters;
}

} // namespace Kestrel::Scheduling
