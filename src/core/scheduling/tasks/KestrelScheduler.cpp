#include "core/scheduling/tasks/KestrelScheduler.h"

#include "core/scheduling/Scheduler.h"
#include "core/scheduling/Wait.h"

#include <utility>

namespace Kestrel::Scheduling {
namespace {

Routine Adapt(Routine routine) {
    while (routine.Step()) {
        const YieldStatement statement = YieldedAs<IYieldStatement>(routine.Current());
        const Yield wait = statement ? statement->KestrelYieldable() : Yield(NextFrame);
        co_yield wait;
    }
}

} // namespace

class KestrelScheduler::Routine : public IRoutine, public std::enable_shared_from_this<Routine> {
public:
    Routine(Vantor::Routine routine, Scheduler& scheduler)
        : _routine(Adapt(std::move(routine))), _scheduler(scheduler) {
        scheduler.StartRoutine(_routine);
    }

    bool IsRunning() const override { return !_stopped && !_routine.IsDone(); }

    void Stop() override {
        if (IsRunning() && _scheduler) {
            _scheduler->StopRoutine(_routine);
            _stopped = true;
        }
    }

    Yield KestrelYieldable() override {
        return Wait::VantorUntilTrue([self = shared_from_this()] { return !self->IsRunning(); });
    }

    Yield VantorYieldable(Component*) override {
        Log::Warning("Routines started using the Kestrel scheduler should not be mixed with the VantorScheduler.");
        return NextFrame;
    }

private:
    Vantor::Routine _routine;
    Ref<Scheduler> _scheduler;
    bool _stopped = false;
};

KestrelScheduler::KestrelScheduler(Scheduler& scheduler) : _scheduler(scheduler) {}

KestrelScheduler::KestrelScheduler(std::function<Scheduler*()> schedulerGetter)
    : _schedulerGetter(std::move(schedulerGetter)) {}

std::shared_ptr<IRoutine> KestrelScheduler::StartRoutine(Vantor::Routine routine) {
    if (!_scheduler && _schedulerGetter) {
        _scheduler = _schedulerGetter();
        if (!_scheduler)
            Log::Warning("The Kestrel scheduler backing this scheduler is null!");
    }
    return _scheduler ? std::make_shared<Routine>(std::move(routine), *_scheduler) : nullptr;
}

} // namespace Kestrel::Scheduling
