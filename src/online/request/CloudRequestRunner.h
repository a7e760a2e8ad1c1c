#pragma once

#include "core/scheduling/tasks/RoutineExecutor.h"

namespace Kestrel::Cloud {

/// Runs the online platform's routines on a hidden object, so that they outlive the screen or scene that began them.
class CloudRequestRunner {
public:
    class CloudRequestRunnerComponent : public Component {};

    /// Runs the first step at once. Throws for a routine that is running already.
    static RoutineHandle StartRoutine(const Routine& routine);
    static bool IsSupportedYieldable(const Yield& value);

    CloudRequestRunner();

private:
    Component& Executor();
    Routine RoutineWapper(Routine routine);
    void OnRoutineCompleted(const Routine& routine);

    std::vector<Routine> _runningRoutines;
    RoutineExecutor _executor;
};

} // namespace Kestrel::Cloud
