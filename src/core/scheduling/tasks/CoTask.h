#pragma once

#include "core/scheduling/tasks/CoReturn.h"

namespace Kestrel::Scheduling {

/// A routine that can be paused and waited for, on whichever scheduler. It runs while a `shared_ptr` holds it.
class CoTaskBase : public IYieldStatement, public std::enable_shared_from_this<CoTaskBase> {
public:
    explicit CoTaskBase(Routine routine) : _routine(std::move(routine)) {}

    void Start(IScheduler& scheduler);
    void Stop();
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }
    bool Running() const { return _running; }
    bool IsDone() const { return !_running; }

    Yield VantorYieldable(Component* runner) override;
    Yield KestrelYieldable() override;

protected:
    /// Keeps the statement's value; false when it is not of this task's types.
    virtual bool Accept(const CoReturn& statement) = 0;
    void ThrowWhileRunning(const char* complaint) const;

private:
    /// One step of the routine; false when that ended the task.
    bool Advance();
    static Routine Drive(std::weak_ptr<CoTaskBase> owner);

    bool _running = false;
    bool _paused = false;
    Routine _routine;
    std::shared_ptr<IRoutine> _onComplete;
};

template <class... Types>
class CoTask;

/// A task that may end with an error.
template <class TError>
class CoTask<TError> : public CoTaskBase {
public:
    using CoTaskBase::CoTaskBase;

    static std::shared_ptr<CoTask> CreateAndStart(Routine routine, IScheduler& scheduler) {
        return Started(std::make_shared<CoTask>(std::move(routine)), scheduler);
    }

    static YieldStatement Return(TError error) { return CoReturn::Error(std::move(error)); }

    const TError& Error() const {
        ThrowWhileRunning(".Error was read before return error was set!");
        return _error;
    }

protected:
    template <class Task>
    static std::shared_ptr<Task> Started(std::shared_ptr<Task> task, IScheduler& scheduler) {
        task->Start(scheduler);
        return task;
    }

    bool Accept(const CoReturn& statement) override {
        const auto* error = dynamic_cast<const CoError<TError>*>(&statement);
        if (error)
            _error = error->Value;
        return error != nullptr;
    }

private:
    TError _error{};
};

/// A task that ends with a result or an error.
template <class TResult, class TError>
class CoTask<TResult, TError> : public CoTask<TError> {
public:
    using CoTask<TError>::CoTask;
    using CoTask<TError>::Return;

    static std::shared_ptr<CoTask> CreateAndStart(Routine routine, IScheduler& scheduler) {
        return CoTask<TError>::Started(std::make_shared<CoTask>(std::move(routine)), scheduler);
    }

    static YieldStatement Return(TResult result) { return CoReturn::Result(std::move(result)); }

    const TResult& Result() const {
        this->ThrowWhileRunning(".Result was read before return value was set!");
        return _result;
    }

protected:
    bool Accept(const CoReturn& statement) override {
        const auto* result = dynamic_cast<const CoResult<TResult>*>(&statement);
        if (result)
            _result = result->Value;
        return result || CoTask<TError>::Accept(statement);
    }

private:
    TResult _result{};
};

} // namespace Kestrel::Scheduling
