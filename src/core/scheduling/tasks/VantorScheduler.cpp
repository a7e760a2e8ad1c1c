#include "core/scheduling/tasks/VantorScheduler.h"

#include "core/scheduling/Scheduler.h"

namespace Kestrel::Scheduling {
namespace {

const std::string SchedulerName = "Kestrel.Scheduling.VantorScheduler";

Component& AddExecutor(SceneObject& object) {
    return object.GetOrAddComponent<VantorSchedulerComponent>();
}

Routine Drive(Routine routine, Ref<Component> executor) {
    while (routine.Step()) {
        const YieldStatement statement = YieldedAs<IYieldStatement>(routine.Current());
        const Yield wait = statement ? statement->VantorYieldable(executor) : routine.Current();
        if (const double* time = std::get_if<double>(&wait))
            Log::Warning("The routine 'Routine' yielded '" + std::to_string(*time) + "' which is not supported by '" +
                         SchedulerName + "'!");
        co_yield wait;
    }
}

} // namespace

class VantorScheduler::RoutineWapper : public IRoutine {
public:
    explicit RoutineWapper(Routine routine) : _innerRoutine(std::move(routine)) {}

    void Start(Component& executor) { _routine = executor.StartRoutine(Drive(_innerRoutine, executor)); }
    bool Runs(const Routine& routine) const { return _innerRoutine == routine; }

    // There is no handle yet during the first step.
    bool IsRunning() const override { return !_routine || _routine->IsRunning(); }
    void Stop() override { _routine->Stop(); }
    Yield VantorYieldable(Component*) override { return _routine; }

    Yield KestrelYieldable() override {
        Log::Error("Routines started using the Vantor scheduler should not be mixed with the Kestrel Scheduler. " +
                   SchedulerName + ".RoutineWapper");
        return NextFrame;
    }

private:
    Routine _innerRoutine;
    RoutineHandle _routine;
};

VantorScheduler::VantorScheduler(Component* runner) : _executor("__ScheduleExecutor", &AddExecutor, runner) {}

std::shared_ptr<IRoutine> VantorScheduler::StartRoutine(Routine routine) {
    std::erase_if(_runningRoutines, [](const auto& wrapper) { return !wrapper->IsRunning(); });
    if (std::ranges::any_of(_runningRoutines, [&](const auto& wrapper) { return wrapper->Runs(routine); }))
        throw SchedulerException("You are calling StartRoutine on a routine 'Routine' that was already started.");

    const auto wrapper = _runningRoutines.emplace_back(std::make_shared<RoutineWapper>(std::move(routine)));
    wrapper->Start(_executor.Get(SchedulerName));
    return wrapper;
}

} // namespace Kestrel::Scheduling
