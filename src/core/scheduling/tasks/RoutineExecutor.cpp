#include "core/scheduling/tasks/RoutineExecutor.h"

#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"

namespace Kestrel::Scheduling {

RoutineExecutor::RoutineExecutor(const std::string& namePrefix, Component& (*addComponent)(SceneObject&),
                                 Component* runner)
    : name(namePrefix + std::to_string(Random::Range(1000, 9999))), addComponent(addComponent), component(runner) {
    Create();
}

Component& RoutineExecutor::Create() {
    if (!component) {
        SceneObject* object = SceneObject::Find(name);
        if (!object) {
            object = &SceneObject::Create(name);
            object->KeepAcrossScenes();
        }
        component = addComponent(*object);
    }
    return *component;
}

Component& RoutineExecutor::Get(const std::string& user) {
    if (!component)
        Log::Error(user +
                   " is going to create a second SceneObject to run routines! (Is the app quitting?) Any routines "
                   "running before this may not have been completed! I hope you never see this error! :(");
    return Create();
}

} // namespace Kestrel::Scheduling
