/*
 * Keeps one component per type in process-wide state: creation claims the slot, removal gives it
 * back, and a reader in between gets the component or, after a warning, null.
 */
#pragma once

#include "core/Namespaces.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

namespace Kestrel::Core {

/// A component singleton that is never searched for or created on demand.
template <class T>
class StaticComponent : public Component {
public:
    static T* Instance() {
        if (!IsAvailable())
            Log::Warning("Could not find an instance of " + ClassName(typeid(T)) +
                         ". Make sure it is in the scene and to give it time for its OnCreate() to be called.");
        return static_cast<T*>(Current().Get());
    }

    static bool IsAvailable() { return Current(); }

    // The first instance keeps the slot; a later one is only logged, neither registered nor
    // removed here.
    void OnCreate() override {
        if (IsAvailable())
            Log::Error("Found multiple instances of " + ClassName(typeid(T)) + " in the scene.");
        else
            Current() = this;
    }

    void OnRemoved() override {
        // A duplicate never held the slot, so its removal must leave the first instance
        // registered.
        if (Current() == this)
            Current() = nullptr;
    }

private:
    static Ref<StaticComponent>& Current() { return Process::State<Ref<StaticComponent>>(); }
};

} // namespace Kestrel::Core
