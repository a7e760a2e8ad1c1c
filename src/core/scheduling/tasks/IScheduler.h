#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

namespace Kestrel::Scheduling {

/// A wait that can present itself to either kind of runner.
class IYieldStatement : public Yieldable {
public:
    /// What an engine routine must yield for it; `runner` starts any engine routine that this takes.
    virtual Yield VantorYieldable(Component* runner = nullptr) = 0;
    /// What a `Scheduler` routine must yield for it.
    virtual Yield KestrelYieldable() = 0;
};

using YieldStatement = std::shared_ptr<IYieldStatement>;

/// The handle of a started routine. Yielding it waits for the routine's end.
class IRoutine : public IYieldStatement {
public:
    virtual bool IsRunning() const = 0;
    virtual void Stop() = 0;
};

/// Runs routines that yield `IYieldStatement`s.
class IScheduler {
public:
    virtual ~IScheduler() = default;
    /// Null when there is nothing to run it on.
    virtual std::shared_ptr<IRoutine> StartRoutine(Routine routine) = 0;
};

} // namespace Kestrel::Scheduling
