#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

namespace Kestrel::Scheduling {

/// A component on a hidden object of its own, kept across scenes, on which a plain class runs engine routines.
class RoutineExecutor {
public:
    /// The object is named `namePrefix` and a random number. With a `runner`, none is made until that one is gone.
    RoutineExecutor(const std::string& namePrefix, Component& (*addComponent)(SceneObject&),
                    Component* runner = nullptr);

    bool IsAlive() const { return component; }
    /// Makes the object when there is none.
    Component& Create();
    /// The same, but a missing one is an error of `user`'s.
    Component& Get(const std::string& user);

private:
    std::string name;
    Component& (*addComponent)(SceneObject&);
    Ref<Component> component;
};

} // namespace Kestrel::Scheduling
