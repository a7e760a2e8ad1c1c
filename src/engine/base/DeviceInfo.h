#pragma once

#include <string>

namespace Vantor {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// "Unknown", "Handheld", "Console" or "Desktop".
std::string ToString(DeviceType type);

/// What the game may tell its servers about the machine.
struct DeviceInfo {
    /// Read from the system at first use. The host fills in the graphics; tests may change anything.
    static DeviceInfo& Current();

    std::string deviceName;
    std::string deviceModel;
    /// "Linux 6.1.0 Debian GNU/Linux 12 (bookworm)"
    std::string operatingSystem;
    /// "6.1.0"
    std::string systemRelease;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVersion;
    // 0 when unknown.
    int graphicsDeviceId = 0;
    int graphicsMemoryMegabytes = 0;
    int graphicsShaderLevel = 0;
    int maxTextureSize = 0;
    /// The user's language and region, "en-US".
    std::string locale;
    DeviceType deviceType = DeviceType::Desktop;
    /// The setting "developmentBuild".
    bool isDevelopmentBuild = false;
};

} // namespace Vantor
