#pragma once

#include "core/interfaces/INativeBindings.h"
#include "core/interfaces/ISocialBindings.h"
#include "core/services/Singleton.h"

#include <functional>
#include <memory>

namespace KestrelEngine {

/// Holds the platform's bindings, each made at its first use.
class MultiplatformManager : public Singleton<MultiplatformManager> {
public:
    /// Set by the game at start-up, since the bindings are built on top of the library.
    std::function<std::shared_ptr<INativeBindings>()> makeNativeBindings;
    std::function<std::shared_ptr<ISocialBindings>()> makeSocialBindings;

    /// These throw `std::logic_error` when the game has not said how to make them.
    INativeBindings& NativeBindings();
    ISocialBindings& SocialBindings();

private:
    std::shared_ptr<INativeBindings> nativeBindings;
    std::shared_ptr<ISocialBindings> socialBindings;
};

} // namespace KestrelEngine
