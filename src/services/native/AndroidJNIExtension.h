/*
 * Turns C++ values into bridge arguments: one function has the native converter make an array of
 * texts, the other wraps each value in a `BridgeValue`, keeping their order.
 */
#pragma once

#include "core/Namespaces.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"

/// For plug-ins that take arrays of texts.
namespace KestrelEngine::AndroidJNIExtension {

inline BridgeValue ConvertStringArray(const std::vector<std::string>& texts) {
    // The braces pass the whole list as a single argument, not one argument per text.
    return AndroidBridge::Call(NativeClasses::ArrayConverter, "convertArray", {texts});
}

template <class... References>
std::vector<BridgeValue> CreateArgsArray(const References&... references) {
    return {BridgeValue(references)...};
}

} // namespace KestrelEngine::AndroidJNIExtension
