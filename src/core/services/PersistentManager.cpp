#include "core/services/PersistentManager.h"

#include "engine/base/Process.h"

namespace Kestrel::Core {
namespace {

struct SceneFlag {
    bool wasLoaded = false;
};

} // namespace

bool PersistentManager::SceneWasLoaded() {
    return Process::State<SceneFlag>().wasLoaded;
}

void PersistentManager::SetSceneWasLoaded(bool loaded) {
    Process::State<SceneFlag>().wasLoaded = loaded;
}

} // namespace Kestrel::Core
