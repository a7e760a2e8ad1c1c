#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

namespace KestrelEngine {

template <class T = void>
class IRoutineTask;

template <>
class IRoutineTask<void> {
public:
    virtual ~IRoutineTask() = default;

    virtual bool Running() const = 0;
    /// It ended by itself or threw; a stopped task is never done.
    virtual bool IsDone() const = 0;
    virtual void Stop() = 0;
    /// Throws again what the routine threw.
    virtual void CheckForException() const = 0;
    /// For an engine routine to yield.
    virtual RoutineHandle YieldUntilDone() const = 0;
};

template <class T>
class IRoutineTask : public virtual IRoutineTask<> {
public:
    virtual T Value() const = 0;
};

/// How the routine of a `VantorRoutineTask<T>` ends with a value: `co_yield YieldValue(7);`
template <class T>
struct YieldedValue : Yieldable {
    explicit YieldedValue(T value) : value(std::move(value)) {}
    T value;
};

template <class T>
Yield YieldValue(T value) {
    return std::make_shared<YieldedValue<T>>(std::move(value));
}

template <class T = void>
class VantorRoutineTask;

/// Runs a routine as an engine routine and keeps what it throws. The routine goes on when the task is dropped.
template <>
class VantorRoutineTask<void> : public virtual IRoutineTask<> {
public:
    VantorRoutineTask(Routine routine, Component& runner) : VantorRoutineTask(std::move(routine), runner, nullptr) {}

    bool Running() const override { return progress->running; }
    bool IsDone() const override { return progress->isDone; }
    void Stop() override { progress->running = false; }
    void CheckForException() const override;
    RoutineHandle YieldUntilDone() const override { return _vantorRoutine; }

protected:
    using ResultTest = bool (*)(const Yield&);

    VantorRoutineTask(Routine routine, Component& runner, ResultTest isResult);

    const Yield& LastYield() const { return _routine.Current(); }

private:
    struct Progress {
        bool running = true;
        bool isDone = false;
        std::exception_ptr exception;
    };

    static Routine Drive(Routine routine, std::shared_ptr<Progress> progress, ResultTest isResult);

    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    Routine _routine;
    RoutineHandle _vantorRoutine;
};

/// Ends as soon as its routine yields a value of exactly `T`.
template <class T>
class VantorRoutineTask : public VantorRoutineTask<>, public IRoutineTask<T> {
public:
    VantorRoutineTask(Routine routine, Component& runner)
        : VantorRoutineTask<>(std::move(routine), runner, &IsResult) {}

    /// `T`'s default until there is one.
    T Value() const override {
        CheckForException();
        const auto result = YieldedAs<YieldedValue<T>>(LastYield());
        return result ? result->value : T{};
    }

private:
    static bool IsResult(const Yield& yield) { return YieldedAs<YieldedValue<T>>(yield) != nullptr; }
};

} // namespace KestrelEngine
