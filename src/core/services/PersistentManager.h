#pragma once

#include "core/Namespaces.h"

namespace Kestrel::Core {

/// Marks a component singleton that comes with the scene "PersistentManagers" and survives scene changes:
///
///     static constexpr PersistentManager Persistence{};
struct PersistentManager {
    static constexpr const char* SceneName = "PersistentManagers";

    template <class T>
    static constexpr bool HasAttribute() {
        return requires {
            T::Persistence.LoadAtRuntime;
        };
    }

    template <class T>
    static constexpr bool IsLoadAtRuntime() {
        if constexpr (HasAttribute<T>())
            return T::Persistence.LoadAtRuntime;
        return false;
    }

    /// The scene's load was attempted once in this process.
    static bool SceneWasLoaded();
    static void SetSceneWasLoaded(bool loaded);

    /// Being created on demand is normal for this singleton, and no error.
    bool LoadAtRuntime = false;
};

} // namespace Kestrel::Core
