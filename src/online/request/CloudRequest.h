#pragma once

#include "engine/scene/Routine.h"
#include "online/request/ApiError.h"

namespace Kestrel::Cloud {

/// A value with which a request routine ends its promise. The routine is not resumed after yielding one.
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

/// `co_yield Fail(PlayernameErrors::NoInternet);`
template <class T>
Yield Fail(T error) {
    return std::make_shared<YieldError<T>>(std::move(error));
}

/// `co_yield Succeed(messages);` The type must be exactly the promise's result type.
template <class T>
Yield Succeed(T result) {
    return std::make_shared<YieldResult<T>>(std::move(result));
}

/// All of a promise that does not depend on its types.
class CloudRequestBase : public Yieldable {
public:
    bool IsDone() const { return done; }
    bool KeepWaiting() override { return !done; }

protected:
    static void Run(std::shared_ptr<CloudRequestBase> promise, Routine routine);

    /// Keeps the value; false when it is not of this promise's types.
    virtual bool Accept(YieldReturn& value) = 0;
    /// The routine threw.
    virtual void AcceptFault() = 0;
    void ThrowUnlessDone(const char* complaint) const;

private:
    static Routine Drive(std::shared_ptr<CloudRequestBase> promise, Routine routine);
    bool Advance(const Routine& routine);

    bool done = false;
};

template <class... Types>
class CloudRequest;

/// The promise that an operation of the online platform returns. A routine yields it, then reads `Error`.
///
/// Nothing stops its routine, which outlives scenes: it must hold what it uses, such as its client, by `shared_ptr`.
/// `TError` is `ApiError` or an enumeration with a `GeneralError`, which is how a routine that throws ends.
template <class TError>
class CloudRequest<TError> : public CloudRequestBase {
public:
    using Ptr = std::shared_ptr<CloudRequest>;

    /// Runs the first step at once, so the promise may be done already.
    static Ptr Start(const Routine& routine) {
        auto promise = std::make_shared<CloudRequest>();
        Run(promise, routine);
        return promise;
    }

    /// None on success. Throws before the promise is done.
    const std::optional<TError>& Error() const {
        ThrowUnlessDone(".Error was read before return error was set!");
        return _error;
    }

protected:
    bool Accept(YieldReturn& value) override {
        auto* error = dynamic_cast<YieldError<TError>*>(&value);
        if (error)
            _error = std::move(error->Value);
        return error != nullptr;
    }

    void AcceptFault() override {
        if constexpr (std::is_enum_v<TError>)
            _error = TError::GeneralError;
        else
            _error = ApiError::Unusable("the request failed unexpectedly");
    }

private:
    std::optional<TError> _error;
};

/// A promise with a result.
template <class TResult, class TError>
class CloudRequest<TResult, TError> : public CloudRequest<TError> {
public:
    using Ptr = std::shared_ptr<CloudRequest>;

    static Ptr Start(const Routine& routine) {
        auto promise = std::make_shared<CloudRequest>();
        CloudRequestBase::Run(promise, routine);
        return promise;
    }

    /// Empty after an error, or when the routine gave none. Throws before the promise is done.
    const TResult& Result() const {
        this->ThrowUnlessDone(".Result was read before return value was set!");
        return _result;
    }

protected:
    bool Accept(YieldReturn& value) override {
        auto* result = dynamic_cast<YieldResult<TResult>*>(&value);
        if (result)
            _result = std::move(result->Value);
        return result || CloudRequest<TError>::Accept(value);
    }

private:
    TResult _result{};
};

} // namespace Kestrel::Cloud
