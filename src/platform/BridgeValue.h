#pragma once

#include "engine/base/Action.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Vantor {

/// A native call failed, is not there, or gave another kind of value than was expected.
class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The handle of an object on the native side.
struct BridgeObject {
    std::string className;
    /// Means something only to that side.
    std::string identity;

    bool operator==(const BridgeObject&) const = default;
};

/// How the native side answers later.
using BridgeCallback = Action<const std::string&>;

/// An argument or result of a native call; null by default.
class BridgeValue {
public:
    using Variant = std::variant<std::monostate, bool, int, std::int64_t, double, std::string, std::vector<std::string>,
                                 BridgeObject, BridgeCallback>;

    BridgeValue() = default;
    template <class T>
    requires(!std::same_as<T, BridgeValue> && std::constructible_from<Variant, T>) BridgeValue(T held)
        : value(std::move(held)) {}

    bool IsNull() const { return value.index() == 0; }

    template <class T>
    T As() const {
        if (const T* held = std::get_if<T>(&value))
            return *held;
        throw BridgeError("The native side gave a value of the wrong kind: " + ToString());
    }

    /// For the log: texts are quoted.
    std::string ToString() const;

private:
    Variant value;
};

} // namespace Vantor
