#pragma once

#include "core/services/SingletonComponent.h"

#include <map>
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

    /// A routine between its start and its end.
    struct Entry {
        Routine routine;
        std::int64_t serial;
        Ref<SceneObject> owner;
        std::string debugInfo;
        std::vector<Routine> waiters;
        Routine awaitedChild;
        bool registered = false;
        std::int64_t registration = 0; // differs for each time it is queued
    };

    const Entry* Find(const Routine& routine) const;
    Entry* Find(const Routine& routine);
    void Admit(const Routine& routine, SceneObject* owner);
    static std::string DebugInfo(const SceneObject& owner);
    static bool HasOwner(const Entry& entry);
    static bool OwnerIsGone(const Entry& entry);
    Turn TurnOf(const Routine& routine) const;
    void Register(const Routine& routine);
    void Unregister(const Routine& routine);
    void Step(const Routine& routine);
    void WaitForChild(const Routine& parent, const Routine& child);
    void Finish(const Routine& routine);
    /// Forgets the routine and registers its waiters again, which it returns.
    std::vector<Routine> Release(const Routine& routine);

    std::unordered_map<const void*, Entry> _entries;
    std::map<Turn, Routine> _routines;
    std::int64_t _nextUniqueIdentifier = 0;
    std::int64_t _lastRegistration = 0;
};

} // namespace Kestrel::Scheduling
