#pragma once

#include "core/Namespaces.h"

#include <string>
#include <vector>

namespace KestrelEngine {

/// Setting texts by key and platform.
class PlatformDependentSettings {
public:
    /// An empty text is not set.
    struct Setting {
        std::string key;
        std::string value;
        std::string android;
        std::string chinese;
        std::string ios;
        std::string windowsStore;
        std::string osx;
    };

    PlatformDependentSettings() = default;
    /// With no value set.
    explicit PlatformDependentSettings(const std::vector<std::string>& keys);

    /// The Chinese value on a device in China, else the Android value, else the general one, else empty.
    std::string GetSetting(const std::string& key) const;

    std::vector<Setting> settings;
};

} // namespace KestrelEngine
