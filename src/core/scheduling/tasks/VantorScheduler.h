#pragma once

#include "core/scheduling/tasks/IScheduler.h"
#include "core/scheduling/tasks/RoutineExecutor.h"

namespace Kestrel::Scheduling {

class VantorSchedulerComponent : public Component {};

/// Runs routines of statements as engine routines.
class VantorScheduler : public IScheduler {
public:
    /// Without a runner it makes an executor object that is kept across scenes.
    explicit VantorScheduler(Component* runner = nullptr);

    /// Throws for a routine that is running already.
    std::shared_ptr<IRoutine> StartRoutine(Routine routine) override;

private:
    class RoutineWapper;

    std::vector<std::shared_ptr<RoutineWapper>> _runningRoutines;
    RoutineExecutor _executor;
};

} // namespace Kestrel::Scheduling
