#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vantor {

/// Owns the objects of all loaded scenes and takes their components through the frame:
///
///  1. time advances, and a scene that is ready replaces the current one
///  2. first frames, then `InputPhase`
///  3. `OnFrame`
///  4. delayed calls and engine routines
///  5. `OnLateFrame`
///  6. removal of what was destroyed
///
/// Components activated along the way get their first frame before the next of these phases.
class Stage {
public:
    static Stage& Current();

    /// Runs `build` with creation held back, then creates the new components in the order they were added. Inside
    /// another build, that is left to the outer one.
    static void Build(const std::function<void()>& build);

    Stage();

    void RunFrame();
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Removes now all root objects that are not kept across scenes. Not for use during a frame.
    void RemoveScene();
    /// The same for every object.
    void RemoveAll();

    /// For what must see the frame's input before any component does.
    Event<> InputPhase;

    /// The component whose creation, activation, first frame or frame moment runs now, if any; none during a routine's
    /// later step, a delayed call, the input phase or drawing. The steps that a routine takes at once when it is begun
    /// inside a moment run as its owner's. For whoever hears in the log what failed, and where.
    const Component* RunningMoment() const { return running; }

private:
    friend class Component;
    friend class RoutineRunner;
    friend class SceneObject;
    friend class Template;

    void Admit(Component& component);
    void Enlist(Component& component);
    void RunFirstFrames();
    void RunMoment(std::vector<Ref<Component>>& listeners, void (Component::*moment)());
    void NotifyAll(const std::function<void(Component&)>& moment);
    void RemoveDoomed();
    /// `moment` of `component`, guarded, as the `RunningMoment`.
    template <class Moment>
    void Run(Component& component, Moment&& moment) {
        Component* const outer = std::exchange(running, &component);
        Log::Guarded(std::forward<Moment>(moment));
        running = outer;
    }
    /// `steps` as `owner`'s moment when a moment runs; outside any, as they are.
    template <class Steps>
    void RunAsOwner(Component& owner, Steps&& steps) {
        Component* const outer = std::exchange(running, running ? &owner : nullptr);
        try {
            std::forward<Steps>(steps)();
        } catch (...) {
            running = outer;
            throw;
        }
        running = outer;
    }

    SceneObject root;
    SceneObject specimens; // inactive for good
    std::vector<Ref<Component>>* building = nullptr;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Component>> frameListeners;
    std::vector<Ref<Component>> lateFrameListeners;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    Component* running = nullptr;
};

} // namespace Vantor
