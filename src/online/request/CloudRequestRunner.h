#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

#include <unordered_set>

namespace Kestrel::Cloud {

/// Runs the online platform's routines on a hidden object that survives scene loads, so that a request outlives the
/// screen that made it.
class CloudRequestRunner {
public:
    class CloudRequestRunnerComponent : public Component {};

    /// Runs the first step at once, and gives what a routine yields to wait for its end. Throws for a routine that is
    /// running already.
    static std::shared_ptr<Yieldable> StartRoutine(Routine routine);
    static bool IsSupportedYieldable(const Yield& value);

    /// Made again, with a logged error, when it has gone.
    Component* Executor();
    void OnRoutineCompleted(const Routine& routine);

private:
    class RoutineWapper;

    std::unordered_set<const void*> _runningRoutines;
    Ref<Component> _executor;
    std::string _executorName;
};

} // namespace Kestrel::Cloud
