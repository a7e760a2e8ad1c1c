#pragma once

#include "core/Namespaces.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace MTR {

/// The component on "/Island"; null, with a warning, when the object or the component is missing.
template <class T>
T* FindOnIsland() {
    const SceneObject* island = SceneObject::Find("/Island");
    T* component = island ? island->GetComponent<T>() : nullptr;
    if (!component)
        Log::Warning(island ? island->name + " has no " + ClassName(typeid(T)) : "/Island not found");
    return component;
}

} // namespace MTR
