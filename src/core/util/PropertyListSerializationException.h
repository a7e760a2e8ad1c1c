#pragma once

#include <stdexcept>
#include <string>

namespace KestrelEngine {

/// Use `std::throw_with_nested` to give it a cause.
class PropertyListSerializationException : public std::runtime_error {
public:
    explicit PropertyListSerializationException(const std::string& message = {}) : std::runtime_error(message) {}
};

} // namespace KestrelEngine
