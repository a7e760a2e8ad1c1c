#pragma once

#include <string>

namespace KestrelEngine {

/// What the store knows the game as.
class IAppInfo {
public:
    virtual ~IAppInfo() = default;

    virtual std::string GetApplicationId() = 0;
    virtual std::string GetApplicationUrlScheme() = 0;
    virtual std::string GetApplicationVersion() = 0;
    virtual int GetApplicationBuildNumber() = 0;
};

} // namespace KestrelEngine
