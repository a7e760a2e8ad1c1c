/*
 * Finds a setting by key in a plain list and picks its text by the country that the game reports.
 */
#include "core/settings/PlatformDependentSettings.h"

#include "core/interfaces/IGameInterface.h"
#include "core/services/ServiceLocator.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace KestrelEngine {
namespace {

bool DeviceIsChinese() {
    // With no game interface registered, the device counts as not Chinese.
    IGameInterface* game = ServiceLocator::Find<IGameInterface>();
    return game && Strings::EqualsIgnoreCase(game->GetCountryCode(), "cn");
}

} // namespace

PlatformDependentSettings::PlatformDependentSettings(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        settings.push_back({.key = key});
}

std::string PlatformDependentSettings::GetSetting(const std::string& key) const {
    // The first entry with the key wins; an unknown key gives the same empty text as an unset one.
    const auto setting = std::ranges::find(settings, key, &Setting::key);
    if (setting == settings.end())
        return {};
    if (!setting->chinese.empty() && DeviceIsChinese())
        return setting->chinese;
    return setting->android.empty() ? setting->value : setting->android;
}

} // namespace KestrelEngine
