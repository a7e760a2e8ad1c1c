#include "core/scheduling/tasks/CoTask.h"

#include "engine/base/TypeName.h"

namespace Kestrel::Scheduling {

void CoTaskBase::Start(IScheduler& scheduler) {
    _running = true;
    _onComplete = scheduler.StartRoutine(Drive(weak_from_this()));
}

void CoTaskBase::Stop() {
    _running = false;
    if (_onComplete)
        _onComplete->Stop();
}

Yield CoTaskBase::VantorYieldable(Component* runner) {
    return _onComplete ? _onComplete->VantorYieldable(runner) : Yield(NextFrame);
}

Yield CoTaskBase::KestrelYieldable() {
    return _onComplete ? _onComplete->KestrelYieldable() : Yield(NextFrame);
}

void CoTaskBase::ThrowWhileRunning(const char* complaint) const {
    if (_running)
        throw std::logic_error(FullTypeName(typeid(*this)) + complaint);
}

bool CoTaskBase::Advance() {
    if (!_routine.Step())
        return _running = false;
    const auto statement = YieldedAs<CoReturn>(_routine.Current());
    if (!statement)
        return true;
    const CoReturn& returned = *statement;
    if (!Accept(returned))
        throw std::logic_error("Type missmatch! Routine returned a wrong value " + FullTypeName(typeid(returned)) +
                               " to " + FullTypeName(typeid(*this)) + "!");
    return _running = false;
}

Routine CoTaskBase::Drive(std::weak_ptr<CoTaskBase> owner) {
    // The task owns this routine through its handle, so the routine holds the task only during a step.
    for (auto task = owner.lock(); task && task->_running; task = owner.lock()) {
        Yield statement = NextFrame;
        if (!task->_paused) {
            if (!task->Advance())
                co_return;
            statement = task->_routine.Current();
        }
        task.reset();
        co_yield statement;
    }
}

} // namespace Kestrel::Scheduling
