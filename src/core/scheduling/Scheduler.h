#pragma once

#include "core/services/SingletonComponent.h"

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace Kestrel::Scheduling {

struct SchedulerException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the game's timed work. A routine yields `NextFrame`, an absolute `Timing::time()`, a web request or a child
/// routine; anything else counts as the next frame. A frame costs only the routines that are due.
class Scheduler : public SingletonComponent<Scheduler> {
public:
    // `StartRoutine` and `StopRoutine` hide the engine's, so that no engine routine is started here by mistake.

    /// Runs the first step at once. A routine that outlives its owner is ended, with a logged error, before it can
    /// touch it; so every routine that uses a component needs that component's object as its owner. Refused for a
    /// registered routine; one that waits for a child goes on at once, and one in its own step goes on with it.
    void StartRoutine(const Routine& routine, SceneObject* owner = nullptr);
    void StartRoutine(const Routine& routine, SceneObject& owner) { StartRoutine(routine, &owner); }
    /// Routines that wait for it go on in the next frame. A child that nobody else waits for is stopped too. From
    /// inside its own step it only warns, and the routine goes on with what that step yields.
    void StopRoutine(Routine routine);
    /// False while it waits for a child.
    bool IsRunning(const Routine& routine) const;
    /// Stops all of the owner's routines. Not needed when an object goes: its routines end at their next step.
    void DestroyedSceneObject(const SceneObject& owner);

    /// Game seconds until the time it last yielded; negative once that is past.
    static double TimeLeft(const Routine& routine);

    static Routine NextFrame(Action<> action);
    void ExecuteNextFrame(Action<> action);
    void ExecuteNextFrame(SceneObject& owner, Action<> action);

    /// Negative when `x` runs before `y` in a frame.
    int Compare(const Routine& x, const Routine& y) const;

    void OnFrame() override;

private:
    /// Next-frame waits, then other objects, then times; within each, the order of starting.
    struct Turn {
        enum Group { Frame, Object, GameTime } group;
        double time;
        std::int64_t serial;

        auto operator<=>(const Turn&) const = default;
    };

    using Slot = std::uint32_t;
    /// The serial of a routine stopped in its own step, until it is registered again.
    static constexpr std::int64_t Unnumbered = -1;

    /// A routine between its start and its end. Entries stay where they are, so that a slot number is a handle.
    struct Entry {
        Routine routine;
        std::int64_t serial = 0;
        Ref<SceneObject> owner;
        std::string debugInfo;
        std::vector<Routine> waiters;
        Routine awaitedChild;
        bool inTimedQueue = false;
        Slot slot = 0;
    };

    /// A registration in a queue. Stopping a routine leaves it behind; it no longer matches its entry's.
    struct Queued {
        Turn turn;
        Slot slot;
        std::int64_t registration;
    };

    const Entry* Find(const Routine& routine) const;
    Entry* Find(const Routine& routine);
    bool IsRegistered(const Entry& entry) const;
    bool IsCurrent(const Queued& queued) const;
    Entry& Admit(const Routine& routine, SceneObject* owner);
    static std::string DebugInfo(const SceneObject& owner);
    static bool HasOwner(const Entry& entry);
    static bool OwnerIsGone(const Entry& entry);
    static Turn TurnOf(const Yield& current, std::int64_t serial);
    void Register(Entry& entry);
    void Unregister(Entry& entry);
    /// The due registrations, in the order in which they step.
    std::vector<Queued> TakeDue();
    void Requeue(const Queued& queued);
    void DropStaleTimes();
    void Step(Entry& entry);
    void WaitForChild(Entry& parent, const Routine& child);
    void Finish(Entry& entry);
    /// Forgets the routine and registers its waiters again, which it returns.
    std::vector<Routine> Release(Entry& entry);

    std::deque<Entry> _slots;
    std::vector<Slot> _freeSlots;
    /// Of each slot, the number of its registration: 0 when it is not registered, and a new one each time it is.
    std::vector<std::int64_t> _registrationOf;
    std::unordered_map<const void*, Slot> _slotOf;
    /// A heap, the earliest wake-up on top.
    std::vector<Queued> _timed;
    std::size_t _staleTimed = 0;
    /// In no order: a pass sorts them.
    std::vector<Queued> _untimed;
    std::int64_t _nextUniqueIdentifier = 0;
    std::int64_t _lastRegistration = 0;
};

} // namespace Kestrel::Scheduling
