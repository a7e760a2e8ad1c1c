#pragma once

#include "core/Namespaces.h"
#include "engine/scene/SceneObject.h"

namespace MTR {

/// Hides its object on one platform. This edition counts as Android.
class DisableOnPlatform : public Component {
public:
    enum class Platform { None, IOS, Android, WSA, OSX };

    static Platform CurrentPlatform() { return Platform::Android; }

    void OnCreate() override {
        if (DisableOn == Platform::Android)
            Object().SetActive(false);
    }

    Platform DisableOn = Platform::None;
};

/// Marks an object that another store's edition leaves out. In this one it stays.
class DestroyIfTarvik : public Component {};

} // namespace MTR
