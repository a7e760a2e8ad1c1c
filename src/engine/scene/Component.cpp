/*
 * Drives a component through its life by comparing the state it should be in with the moments it
 * has already had. `CatchUp` runs those owed after a change, and `Retire` runs the closing ones,
 * once. Routines and delayed calls are handed to the runner with the component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"

#include <utility>

namespace Vantor {

std::string Component::ToString() const {
    return Object().name + " (" + FullTypeName(typeid(*this)) + ")";
}

void Component::SetEnabled(bool enable) {
    enabledSelf = enable;
    // Before it has an object, as in its constructor, only the wish is stored.
    if (sceneObject)
        CatchUp();
}

void Component::DestroyComponent() {
    Stage::Current().doomedComponents.emplace_back(this);
}

void Component::CatchUp() {
    if (heldBack || retired)
        return;
    if (!sceneObject->IsActiveInHierarchy()) {
        StopAllRoutines();
    } else if (!createCalled) {
        // Set before `OnCreate` runs, since that may call `SetEnabled` and so come back here,
        // which would otherwise create it twice.
        createCalled = true;
        Stage::Current().Enlist(*this);
        Stage::Current().Run(*this, [this] { OnCreate(); });
    }

    // Worked out only now, because `OnCreate` may have changed either.
    const bool active = enabledSelf && sceneObject->IsActiveInHierarchy();
    if (active == activated)
        return;
    activated = active;
    if (active && !firstFrameCalled)
        Stage::Current().awaitingFirstFrame.emplace_back(this);
    Stage::Current().Run(*this, [&] { active ? OnActivate() : OnDeactivate(); });
}

void Component::WatchTransform(bool watch) {
    if (std::exchange(watchesTransform, watch) != watch)
        watch ? ++sceneObject->transformWatchers : --sceneObject->transformWatchers;
}

void Component::Retire() {
    if (std::exchange(retired, true))
        return;
    // `retired` is already set, so `SetEnabled` in these handlers brings on no further moments.
    // Routines are stopped last, to catch those that the handlers start.
    if (std::exchange(activated, false))
        Log::Guarded([this] { OnDeactivate(); });
    if (createCalled)
        Log::Guarded([this] { OnRemoved(); });
    StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Set before `Start`, whose first step may call `StopAllRoutines`: that does nothing while
    // this is false.
    hasStartedRoutines = true;
    return RoutineRunner::Current().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle)
        handle->Stop();
}

void Component::StopRoutine(const Routine& routine) {
    if (routine)
        RoutineRunner::Current().Stop(*this, routine);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasStartedRoutines, false))
        RoutineRunner::Current().Stop(*this, nullptr);
}

void Component::Invoke(Action<> action, double delay) {
    RoutineRunner::Current().Invoke(*this, std::move(action), delay, 0);
}

void Component::InvokeRepeating(Action<> action, double delay, double period) {
    RoutineRunner::Current().Invoke(*this, std::move(action), delay, period);
}

void Component::CancelInvoke(const Action<>& action) {
    RoutineRunner::Current().CancelInvoke(*this, action);
}

bool Component::IsInvoking(const Action<>& action) const {
    return RoutineRunner::Current().IsInvoking(*this, action);
}

} // namespace Vantor
