#include "core/scheduling/Scheduler.h"

#include "core/scheduling/Timing.h"
#include "engine/base/TypeName.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Kestrel::Scheduling {
namespace {

constexpr double TimeLeftOfAFrame = 1e-6;
/// Stopped routines leave their registrations in the queue of times until their wake-up. Beyond this many, and half
/// the queue, they are swept out.
constexpr std::size_t MostStaleTimes = 256;

/// For the heap of times, whose top is the earliest.
constexpr auto WakesLater = [](const auto& a, const auto& b) { return b.turn < a.turn; };

bool WaitsForRequest(const Routine& routine) {
    const auto request = YieldedAs<WebRequest>(routine.Current());
    return request && request->KeepWaiting();
}

} // namespace

void Scheduler::StartRoutine(const Routine& routine, SceneObject* owner) {
    Entry* entry = Find(routine);
    // Before any other check, as a second owner is refused whatever the routine is doing.
    if (entry && owner && HasOwner(*entry))
        throw std::invalid_argument("The routine already has an owner.");
    if (entry && IsRegistered(*entry))
        throw SchedulerException("You are calling StartRoutine on a routine that was already started.");
    if (!entry)
        return Step(Admit(routine, owner));

    if (owner) {
        entry->owner = owner;
        entry->debugInfo = DebugInfo(*owner);
    }
    // In the middle of its own step, it is registered with what that step yields.
    if (const Routine child = entry->awaitedChild) {
        // It goes on now, and not a second time when the child ends.
        std::erase(Find(child)->waiters, routine);
        entry->awaitedChild = nullptr;
        Step(*entry);
    }
}

// The copy keeps the caller's routine alive when it was held by an entry or owner that stopping it releases.
void Scheduler::StopRoutine(Routine routine) { // NOLINT(performance-unnecessary-value-param)
    Entry* entry = Find(routine);
    if (!entry || (!IsRegistered(*entry) && !entry->awaitedChild)) {
        Log::Warning("Unable to find routine in _parents");
        // Stopped in its own step, it is registered again with what that step yields: as a routine started anew,
        // numbered then, but still ended should its owner go.
        if (entry)
            entry->serial = Unnumbered;
        return;
    }
    if (const Routine child = entry->awaitedChild) {
        std::vector<Routine>& waiters = Find(child)->waiters;
        std::erase(waiters, routine);
        if (waiters.empty())
            StopRoutine(child);
    }
    Release(*entry);
}

bool Scheduler::IsRunning(const Routine& routine) const {
    const Entry* entry = Find(routine);
    return entry && IsRegistered(*entry);
}

void Scheduler::DestroyedSceneObject(const SceneObject& owner) {
    std::vector<Routine> owned;
    for (const Entry& entry : _slots)
        if (entry.routine && entry.owner == &owner)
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
    const auto turn = [this](const Routine& routine) {
        const Entry* entry = Find(routine);
        return TurnOf(routine.Current(), entry && entry->serial != Unnumbered ? entry->serial : _nextUniqueIdentifier);
    };
    const auto order = turn(x) <=> turn(y);
    return order < 0 ? -1 : order > 0;
}

void Scheduler::OnFrame() {
    const std::vector<Queued> due = TakeDue();
    for (std::size_t index = 0; index < due.size(); ++index) {
        // An earlier step of this pass may have stopped it, or stopped and started it again.
        if (!IsCurrent(due[index]))
            continue;
        Entry& entry = _slots[due[index].slot];
        if (due[index].turn.group == Turn::Object && WaitsForRequest(entry.routine)) {
            Requeue(due[index]);
            continue;
        }
        try {
            Step(entry);
        } catch (...) {
            // The rest of the pass waits for the next frame.
            for (std::size_t rest = index + 1; rest < due.size(); ++rest)
                if (IsCurrent(due[rest]))
                    Requeue(due[rest]);
            throw;
        }
    }
}

std::vector<Scheduler::Queued> Scheduler::TakeDue() {
    std::vector<Queued> due = std::exchange(_untimed, {});
    std::erase_if(due, [this](const Queued& queued) { return !IsCurrent(queued); });
    std::ranges::sort(due, {}, &Queued::turn);
    if (_timed.empty())
        return due;

    if (_staleTimed > MostStaleTimes && _staleTimed > _timed.size() / 2)
        DropStaleTimes();
    const double now = Timing::time();
    while (!_timed.empty() && _timed.front().turn.time <= now) {
        std::ranges::pop_heap(_timed, WakesLater);
        const Queued queued = _timed.back();
        _timed.pop_back();
        if (!IsCurrent(queued)) {
            --_staleTimed;
            continue;
        }
        _slots[queued.slot].inTimedQueue = false;
        due.push_back(queued);
    }
    return due;
}

void Scheduler::Requeue(const Queued& queued) {
    if (queued.turn.group != Turn::GameTime)
        return _untimed.push_back(queued);
    _slots[queued.slot].inTimedQueue = true;
    _timed.push_back(queued);
    std::ranges::push_heap(_timed, WakesLater);
}

void Scheduler::DropStaleTimes() {
    std::erase_if(_timed, [this](const Queued& queued) { return !IsCurrent(queued); });
    std::ranges::make_heap(_timed, WakesLater);
    _staleTimed = 0;
}

const Scheduler::Entry* Scheduler::Find(const Routine& routine) const {
    const auto slot = _slotOf.find(routine.Id());
    return slot == _slotOf.end() ? nullptr : &_slots[slot->second];
}

Scheduler::Entry* Scheduler::Find(const Routine& routine) {
    return const_cast<Entry*>(std::as_const(*this).Find(routine));
}

bool Scheduler::IsRegistered(const Entry& entry) const {
    return _registrationOf[entry.slot] != 0;
}

bool Scheduler::IsCurrent(const Queued& queued) const {
    return _registrationOf[queued.slot] == queued.registration;
}

Scheduler::Entry& Scheduler::Admit(const Routine& routine, SceneObject* owner) {
    Slot slot = Slot(_slots.size());
    if (_freeSlots.empty()) {
        _slots.emplace_back();
        _registrationOf.push_back(0);
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    _slotOf[routine.Id()] = slot;
    Entry& entry = _slots[slot];
    entry.routine = routine;
    entry.serial = _nextUniqueIdentifier++;
    entry.owner = owner;
    entry.debugInfo = owner ? DebugInfo(*owner) : "";
    entry.slot = slot;
    return entry;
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

Scheduler::Turn Scheduler::TurnOf(const Yield& current, std::int64_t serial) {
    if (const double* time = std::get_if<double>(&current))
        // A time that is not a number would break the order; it is simply due.
        return {Turn::GameTime, std::isnan(*time) ? std::numeric_limits<double>::lowest() : *time, serial};
    return {std::holds_alternative<std::monostate>(current) ? Turn::Frame : Turn::Object, 0, serial};
}

void Scheduler::Register(Entry& entry) {
    if (entry.serial == Unnumbered)
        entry.serial = _nextUniqueIdentifier++;
    const std::int64_t registration = _registrationOf[entry.slot] = ++_lastRegistration;
    entry.awaitedChild = nullptr;
    Requeue({TurnOf(entry.routine.Current(), entry.serial), entry.slot, registration});
}

void Scheduler::Unregister(Entry& entry) {
    if (std::exchange(_registrationOf[entry.slot], 0) != 0 && std::exchange(entry.inTimedQueue, false))
        ++_staleTimed;
}

void Scheduler::Step(Entry& entry) {
    // Held here, so that the routine outlives its entry when it ends.
    const Routine routine = entry.routine;
    Unregister(entry);
    if (OwnerIsGone(entry)) {
        const std::string name = entry.owner ? entry.owner->name : "unknown";
        Log::Error("Routine was still running on sceneObject (" + name + ") that has been destroyed." +
                   (entry.debugInfo.empty() ? "" : "\n" + entry.debugInfo));
        return Finish(entry);
    }

    bool yielded = false;
    try {
        yielded = routine.Step();
    } catch (...) {
        if (Entry* still = Find(routine))
            Release(*still);
        throw;
    }

    // Its own step may have stopped it, which only renumbers it: it is registered with what the step yielded. Its
    // entry stays where it was.
    if (!yielded)
        Finish(entry);
    else if (const Routine* child = std::get_if<Routine>(&routine.Current()))
        WaitForChild(entry, Routine(*child));
    else
        Register(entry);
}

void Scheduler::WaitForChild(Entry& parent, const Routine& child) {
    Entry* childEntry = Find(child);
    const bool running = childEntry != nullptr;
    if (!running)
        childEntry = &Admit(child, parent.owner);
    parent.awaitedChild = child;
    childEntry->waiters.push_back(parent.routine);

    if (!running)
        Step(*childEntry);
    else if (childEntry->waiters.size() == 1)
        Log::Warning("Child routine was already running, but it had no parent routines!");
}

void Scheduler::Finish(Entry& entry) {
    for (const Routine& waiter : Release(entry))
        if (Entry* waiting = Find(waiter); waiting && IsRegistered(*waiting))
            Step(*waiting);
}

std::vector<Routine> Scheduler::Release(Entry& entry) {
    Unregister(entry);
    std::vector<Routine> waiters = std::move(entry.waiters);
    _slotOf.erase(entry.routine.Id());
    const Slot slot = entry.slot;
    entry = Entry{};
    entry.slot = slot;
    _freeSlots.push_back(slot);
    for (const Routine& waiter : waiters)
        if (Entry* waiting = Find(waiter))
            Register(*waiting);
    return waiters;
}

} // namespace Kestrel::Scheduling
