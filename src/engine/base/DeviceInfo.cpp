#include "engine/base/DeviceInfo.h"

#include "engine/base/Files.h"
#include "engine/base/Process.h"
#include "engine/base/Regex.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"

#include <cstdlib>
#include <sys/utsname.h>

namespace Vantor {
namespace {

constexpr const char* DefaultLocale = "en-US";

std::string DistributionName() {
    const auto match = Regex("(?m)^PRETTY_NAME=\"?([^\"\n]*)").Match(Files::ReadText("/etc/os-release").value_or(""));
    return match ? (*match)[1] : "";
}

std::string ModelName(const char* architecture) {
    const std::string product = Strings::Trim(Files::ReadText("/sys/class/dmi/id/product_name").value_or(""));
    return product.empty() ? std::string("PC ") + architecture : product;
}

/// "de_DE.UTF-8" becomes "de-DE".
std::string UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const auto match = Regex("^([a-z]{2,3})_([A-Z]{2})").Match(value);
        return match ? (*match)[1] + "-" + (*match)[2] : DefaultLocale;
    }
    return DefaultLocale;
}

struct ThisDevice : DeviceInfo {
    ThisDevice() {
        utsname system{};
        uname(&system);
        deviceName = system.nodename;
        deviceModel = ModelName(system.machine);
        systemRelease = system.release;
        operatingSystem = Strings::Trim(Strings::Join(" ", {system.sysname, systemRelease, DistributionName()}));
        graphicsDeviceVendor = "Unknown";
        locale = UserLocale();
        isDevelopmentBuild = Settings::GetBool("developmentBuild");
    }
};

} // namespace

std::string ToString(DeviceType type) {
    constexpr const char* Names[] = {"Unknown", "Handheld", "Console", "Desktop"};
    return Names[int(type)];
}

DeviceInfo& DeviceInfo::Current() {
    return Process::State<ThisDevice>();
}

} // namespace Vantor
