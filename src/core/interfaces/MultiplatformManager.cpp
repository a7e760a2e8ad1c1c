/*
 * Makes each binding on first request and returns the kept object from then on. Replacing a
 * factory after that has no effect on the binding already made.
 */
#include "core/interfaces/MultiplatformManager.h"

#include "engine/base/TypeName.h"

namespace KestrelEngine {
namespace {

template <class Bindings>
Bindings& Obtain(std::shared_ptr<Bindings>& kept, const std::function<std::shared_ptr<Bindings>()>& make) {
    if (!kept && make)
        kept = make();
    // Covers both a missing factory and one that returned null. Nothing is kept then, so the next
    // call tries again.
    if (!kept)
        throw std::logic_error("The game has not provided " + ClassName(typeid(Bindings)) + ".");
    return *kept;
}

} // namespace

INativeBindings& MultiplatformManager::NativeBindings() {
    return Obtain(nativeBindings, makeNativeBindings);
}

ISocialBindings& MultiplatformManager::SocialBindings() {
    return Obtain(socialBindings, makeSocialBindings);
}

} // namespace KestrelEngine
