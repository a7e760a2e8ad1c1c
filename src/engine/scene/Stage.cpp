/*
 * Runs the frame and decides when components are created, called and freed. New components pass
 * through `Admit`, which lets them catch up at once or holds them for the running `Build`.
 * `Enlist` puts those with frame moments on lists that `RunMoment` walks, and `RunFirstFrames`
 * goes ahead of each phase. Destroyed things wait in the doomed lists until `RemoveDoomed`, so
 * pointers stay good during a moment.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

#include <utility>

namespace Vantor {

Stage& Stage::Current() {
    return Process::State<Stage>();
}

Stage::Stage() {
    // Set directly, as `SetActive` would need a holder. Everything adopted below takes its
    // inactivity from this flag.
    specimens.activeInHierarchy = false;
}

void Stage::Build(const std::function<void()>& build) {
    Stage& stage = Current();
    if (stage.building)
        return build();

    std::vector<Ref<Component>> added;
    stage.building = &added;
    try {
        build();
    } catch (...) {
        // `building` points to a local list and must not outlive it.
        stage.building = nullptr;
        throw;
    }
    // Cleared before the loop, so components added by an `OnCreate` are admitted at once instead
    // of growing the list being walked.
    stage.building = nullptr;

    for (const Ref<Component>& component : added) {
        component->heldBack = false;
        component->CatchUp();
    }
}

void Stage::Admit(Component& component) {
    if (!building)
        return component.CatchUp();
    component.heldBack = true;
    building->emplace_back(component);
}

void Stage::Enlist(Component& component) {
    if (component.hasFrameMoment)
        frameListeners.emplace_back(component);
    if (component.hasLateFrameMoment)
        lateFrameListeners.emplace_back(component);
}

void Stage::RunFrame() {
    Time::BeginFrame();
    Input::BeginFrame();
    Scenes::ContinueLoading();
    // Gives the components of a scene that was just built their first frame before the input
    // phase.
    RunFirstFrames();
    Log::Guarded(InputPhase);
    RunMoment(frameListeners, &Component::OnFrame);
    RunFirstFrames();
    RoutineRunner::Current().RunFrame();
    RunMoment(lateFrameListeners, &Component::OnLateFrame);
    RemoveDoomed();
}

void Stage::RunFirstFrames() {
    // Takes the list away before walking it, since a first frame may activate more components; the
    // outer loop repeats until none are waiting. `firstFrameCalled` is set before the call, so a
    // first frame that throws is not run again.
    while (!awaitingFirstFrame.empty())
        for (Component* component : std::exchange(awaitingFirstFrame, {}))
            if (component && component->activated && !std::exchange(component->firstFrameCalled, true))
                Run(*component, [&] { component->OnFirstFrame(); });
}

void Stage::RunMoment(std::vector<Ref<Component>>& listeners, void (Component::*moment)()) {
    RunFirstFrames();
    // Swept only here, before the walk. The loop below then needs no null check, as long as
    // nothing is freed during a moment.
    std::erase_if(listeners, [](const Ref<Component>& listener) { return !listener; });
    // By index, because a moment may create more components.
    for (std::size_t i = 0; i < listeners.size(); ++i)
        if (Component* component = listeners[i]; component->activated && component->firstFrameCalled)
            Run(*component, [&] { (component->*moment)(); });
}

void Stage::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnAppPause(paused); });
}

void Stage::NotifyQuit() {
    NotifyAll(&Component::OnAppQuit);
}

void Stage::NotifyAll(const std::function<void(Component&)>& moment) {
    for (Component* component : root.GetComponentsInChildren<Component>())
        if (component->createCalled)
            Log::Guarded([&] { moment(*component); });
}

void Stage::RemoveScene() {
    for (SceneObject* object : root.Children())
        if (!object->keptAcrossScenes)
            object->Destroy();
    RemoveDoomed();
}

void Stage::RemoveAll() {
    for (SceneObject* object : root.Children())
        object->Destroy();
    RemoveDoomed();
}

void Stage::RemoveDoomed() {
    // Last moments may destroy more, which lands in the emptied lists and is taken by the next
    // round.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});

        // All last moments run before anything is freed, so they can still reach each other.
        for (Component* component : components)
            if (component)
                component->Retire();
        for (SceneObject* object : objects)
            if (object)
                for (Component* component : object->GetComponentsInChildren<Component>(Inactive::Include))
                    component->Retire();

        for (Component* component : components)
            if (component)
                std::erase_if(component->Object().components, [&](const auto& c) { return c.get() == component; });
        // Dropping the result of `Detach` frees the whole branch. If a parent and its child are
        // both listed, the child's `Ref` is null once the parent is gone.
        for (SceneObject* object : objects)
            if (object)
                object->Detach();
    }
}

} // namespace Vantor
