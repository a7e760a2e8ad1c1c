#pragma once

#include "core/Namespaces.h"
#include "engine/scene/SceneObject.h"

namespace KestrelEngine {

/// The scene's first `T`, looked up again whenever the one it knew is gone.
template <class T>
class MagicalReference {
public:
    /// Null when the scene has none.
    T* reference() const {
        if (!known) {
            const std::vector<T*> found = SceneObject::FindAll<T>();
            known = found.empty() ? nullptr : found.front();
        }
        return known;
    }

private:
    mutable Ref<T> known;
};

} // namespace KestrelEngine
