#pragma once

#include <string>

namespace KestrelEngine {

/// The device's social plug-in.
class ISocialBindings {
public:
    virtual ~ISocialBindings() = default;

    virtual void SomethingCompletelyDifferent(const std::string& code) = 0;
};

} // namespace KestrelEngine
