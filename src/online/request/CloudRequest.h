#pragma once

#include "online/request/CloudRequestRunner.h"

#include <optional>
#include <stdexcept>

namespace Kestrel::Cloud {

/// What a request routine yields to end its promise.
class YieldReturn : public Yieldable {};

template <class T>
struct YieldError : YieldReturn {
    explicit YieldError(T value) : Value(std::move(value)) {}
    T Value;
};

template <class T>
struct YieldResult : YieldReturn {
    explicit YieldResult(T value) : Value(std::move(value)) {}
    T Value;
};

/// The promise of an operation of the online platform. A routine yields it to wait for it, and then reads how it
/// ended. Nothing stops one, not even dropping it.
template <class TError, class TResult = void>
class CloudRequest : public Yieldable {
public:
    bool IsDone() const { return done; }
    bool KeepWaiting() override { return !done; }

    // These throw while it is not done.

    /// None on success.
    const std::optional<TError>& Error() const {
        RequireDone("CloudRequest.Error was read before return error was set!");
        return _error;
    }
    /// Null after an error.
    const std::shared_ptr<TResult>& Result() const {
        RequireDone("CloudRequest.Result was read before return value was set!");
        return _result;
    }

private:
    void RequireDone(const char* complaint) const {
        if (!done)
            throw std::logic_error(complaint);
    }

    bool done = false;
    std::optional<TError> _error;
    std::shared_ptr<TResult> _result;
};

} // namespace Kestrel::Cloud
