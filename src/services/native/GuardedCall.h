#pragma once

#include "core/Namespaces.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"

namespace KestrelEngine {

/// Logs an error. In `pattern`, {0} is the failure's message, {1} a line break and {2} the stack.
void LogNativeFailure(const std::string& pattern, const BridgeError& failure);

/// The result of a native call, or the fallback once its failure has been logged.
template <class Result, class Call>
Result GuardedCall(const std::string& pattern, Result fallback, Call call) {
    try {
        return call().template As<Result>();
    } catch (const BridgeError& failure) {
        LogNativeFailure(pattern, failure);
        return fallback;
    }
}

/// For a call without a result; false when it failed.
template <class Call>
bool GuardedCall(const std::string& pattern, Call call) {
    return GuardedCall(pattern, false, [&] { return call(), BridgeValue(true); });
}

} // namespace KestrelEngine
