#pragma once

#include "core/scheduling/tasks/IScheduler.h"

namespace Kestrel::Scheduling {

/// The waits of a task's routine.
class CoYield : public IYieldStatement {
public:
    enum class YieldType { Enumerator, Web, VantorYield, KestrelYield, NullYield };

    /// A web request or an engine wait.
    static YieldStatement On(std::shared_ptr<Yieldable> object);
    /// An absolute game time.
    static YieldStatement On(double time);
    /// Engine seconds from now.
    static YieldStatement On(float seconds);
    static YieldStatement On(Routine routine);
    static YieldStatement NextFrame();

    CoYield() = default;
    CoYield(Yield yieldable, YieldType type) : _yieldable(std::move(yieldable)), _type(type) {}

    Yield VantorYieldable(Component* runner) override;
    Yield KestrelYieldable() override;

private:
    Routine StoredRoutine() const;
    Yield StoredObject(const char* errorWhenMissing) const;

    Yield _yieldable;
    YieldType _type = YieldType::NullYield;
};

} // namespace Kestrel::Scheduling
