#pragma once

#include <stdexcept>

namespace Kestrel::Cloud {

/// A failure of the online platform, for callers that prefer an exception to an error value.
class OrvaneException : public std::runtime_error {
public:
    explicit OrvaneException(const std::string& message, int httpCode = 0, int errorCode = 0)
        : std::runtime_error(message), HttpCode(httpCode), ErrorCode(errorCode) {}
    OrvaneException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), InnerException(std::move(inner)) {}

    int HttpCode = 0;
    int ErrorCode = 0;
    std::exception_ptr InnerException;
};

} // namespace Kestrel::Cloud
