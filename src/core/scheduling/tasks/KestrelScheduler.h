#pragma once

#include "core/scheduling/tasks/IScheduler.h"

#include <functional>

namespace Kestrel::Scheduling {

class Scheduler;

/// Runs routines of statements on the game clock's `Scheduler`.
class KestrelScheduler : public IScheduler {
public:
    explicit KestrelScheduler(Scheduler& scheduler);
    /// The getter is asked again whenever the scheduler has gone.
    explicit KestrelScheduler(std::function<Scheduler*()> schedulerGetter);

    std::shared_ptr<IRoutine> StartRoutine(Vantor::Routine routine) override;

private:
    class Routine;

    Ref<Scheduler> _scheduler;
    std::function<Scheduler*()> _schedulerGetter;
};

} // namespace Kestrel::Scheduling
