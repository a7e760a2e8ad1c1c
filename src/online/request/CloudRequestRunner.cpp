#include "online/request/CloudRequestRunner.h"

#include "engine/base/Process.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace Kestrel::Cloud {
namespace {

const std::string RunnerName = "Kestrel.Cloud.CloudRequestRunner";

Component& AddExecutor(SceneObject& object) {
    return object.GetOrAddComponent<CloudRequestRunner::CloudRequestRunnerComponent>();
}

} // namespace

CloudRequestRunner::CloudRequestRunner() : _executor("__CloudRequestRunner", &AddExecutor) {}

RoutineHandle CloudRequestRunner::StartRoutine(const Routine& routine) {
    auto& runner = Process::State<CloudRequestRunner>();
    Component& executor = runner.Executor();
    if (std::ranges::count(runner._runningRoutines, routine) > 0)
        throw std::logic_error("You are calling StartRoutine on a routine 'Routine' that was already started.");
    runner._runningRoutines.push_back(routine);
    return executor.StartRoutine(runner.RoutineWapper(routine));
}

bool CloudRequestRunner::IsSupportedYieldable(const Yield& value) {
    return !std::holds_alternative<double>(value) && !std::holds_alternative<Routine>(value);
}

Component& CloudRequestRunner::Executor() {
    if (!_executor.IsAlive())
        _runningRoutines.clear();
    return _executor.Get(RunnerName);
}

Routine CloudRequestRunner::RoutineWapper(Routine routine) {
    while (routine.Step()) {
        if (const Yield& value = routine.Current(); !IsSupportedYieldable(value)) {
            const double* number = std::get_if<double>(&value);
            Log::Warning("The routine 'Routine' yielded '" + (number ? std::to_string(*number) : "Routine") +
                         "' which is not supported by '" + RunnerName + "'!");
        }
        co_yield routine.Current();
    }
    OnRoutineCompleted(routine);
}

void CloudRequestRunner::OnRoutineCompleted(const Routine& routine) {
    std::erase(_runningRoutines, routine);
}

} // namespace Kestrel::Cloud
