#pragma once

#include "engine/base/Action.h"
#include "engine/scene/RoutineRunner.h"

#include <string>

namespace Vantor {

class SceneObject;

/// A piece of behaviour on a scene object. The engine calls its moments; an exception that leaves one is logged.
class Component : public Trackable {
public:
    /// Once, when the object is first active. All components built together with it exist by then.
    virtual void OnCreate() {}
    /// Each time the component becomes, or stops being, enabled on an active object.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Once, before its first `OnFrame`, in the order of activation.
    virtual void OnFirstFrame() {}
    /// Each frame while active, in the order of creation. Costs nothing unless overridden.
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    /// At the end of the frame in which it was destroyed, if `OnCreate` ran.
    virtual void OnRemoved() {}

    /// Not available in the constructor.
    SceneObject& Object() const { return *sceneObject; }
    /// "Island (IsometricIsland)", for log lines.
    std::string ToString() const;

    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool enable);
    /// Between `OnActivate` and `OnDeactivate`.
    bool IsActiveAndEnabled() const { return activated; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the first step at once. The routine ends when the object is deactivated or the component removed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();

    /// Delayed calls, in engine time. They go on while the object is inactive and end with the component.
    void Invoke(Action<> action, double delay);
    void InvokeRepeating(Action<> action, double delay, double period);
    /// Without an action, these two cover all of the component's delayed calls.
    void CancelInvoke(const Action<>& action = {});
    bool IsInvoking(const Action<>& action = {}) const;

protected:
    /// While watched, `OnTransformChanged` runs whenever the object's place in the world may have changed.
    void WatchTransform(bool watch);
    virtual void OnTransformChanged() {}

private:
    friend class SceneObject;
    friend class Stage;

    /// Runs whichever of `OnCreate`, `OnActivate` and `OnDeactivate` are owed.
    void CatchUp();
    void Retire();

    SceneObject* sceneObject = nullptr;
    bool enabledSelf = true;
    bool heldBack = false;
    bool createCalled = false;
    bool activated = false;
    bool firstFrameCalled = false;
    bool retired = false;
    bool hasFrameMoment = false;
    bool hasLateFrameMoment = false;
    bool hasStartedRoutines = false;
    bool watchesTransform = false;
};

} // namespace Vantor
