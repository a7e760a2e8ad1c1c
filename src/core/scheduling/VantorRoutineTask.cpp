/*
 * Steps a routine inside a driver coroutine that hands its yields to the engine and notes its end
 * in a `Progress` shared with the task.
 */
#include "core/scheduling/VantorRoutineTask.h"

namespace KestrelEngine {

VantorRoutineTask<>::VantorRoutineTask(Routine routine, Component& runner, ResultTest isResult)
    : _routine(std::move(routine)), _vantorRoutine(runner.StartRoutine(Drive(_routine, progress, isResult))) {}

void VantorRoutineTask<>::CheckForException() const {
    if (progress->exception)
        std::rethrow_exception(progress->exception);
}

Routine VantorRoutineTask<>::Drive(Routine routine, std::shared_ptr<Progress> progress, ResultTest isResult) {
    // A stop takes effect when the engine next resumes the driver, and `isDone` stays false.
    while (progress->running) {
        bool goesOn = false;
        try {
            goesOn = routine.Step() && !(isResult && isResult(routine.Current()));
        } catch (...) {
            // `goesOn` is still false here, so a throw also ends the task as done.
            progress->exception = std::current_exception();
        }
        if (!goesOn) {
            progress->running = false;
            progress->isDone = true;
            co_return;
        }
        co_yield routine.Current();
    }
}

} // namespace KestrelEngine
