#pragma once

#include "core/scheduling/tasks/IScheduler.h"

#include <stdexcept>

namespace Kestrel::Scheduling {

template <class T>
struct CoError;
template <class T>
struct CoResult;

/// The statement with which a routine ends its task. No scheduler can wait for it.
class CoReturn : public IYieldStatement {
public:
    template <class T>
    static YieldStatement Error(T value) {
        return std::make_shared<CoError<T>>(std::move(value));
    }

    template <class T>
    static YieldStatement Result(T value) {
        return std::make_shared<CoResult<T>>(std::move(value));
    }

    Yield VantorYieldable(Component*) override { return KestrelYieldable(); }

    Yield KestrelYieldable() override {
        throw std::logic_error(
            "CoReturn cannot be used sa Yieldable in a scheduler. Should only be yieled in Routine used in CoTask.");
    }
};

template <class T>
struct CoError : CoReturn {
    explicit CoError(T value) : Value(std::move(value)) {}
    const T Value;
};

template <class T>
struct CoResult : CoReturn {
    explicit CoResult(T value) : Value(std::move(value)) {}
    const T Value;
};

} // namespace Kestrel::Scheduling
