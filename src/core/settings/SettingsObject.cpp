/*
 * Fills a settings object from a JSON resource named after its runtime class, and answers lookups
 * with the text found there or with the caller's default.
 */
#include "core/settings/SettingsObject.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/TypeName.h"

namespace KestrelEngine {
namespace {

PlatformDependentSettings::Setting ReadSetting(const std::string& key, const Json& values) {
    // A bare string is the general value; the platform texts stay empty, so lookups fall through
    // to it.
    if (values.IsString())
        return {.key = key, .value = values.AsString()};
    const auto text = [&](const std::string& platform) { return values[platform].AsString(""); };
    // Positional, so the order must follow the members of `Setting`.
    return {key, text("value"), text("android"), text("chinese"), text("ios"), text("windowsStore"), text("osx")};
}

} // namespace

std::string SettingsAsset::GetSetting(const std::string& key, const std::string& defaultValue) const {
    // An empty text counts as unset, so a file that gives "" still yields the default.
    if (std::string value = platformDependent.GetSetting(key); !value.empty())
        return value;
    Log::Warning(Format("{0}: Returning default value ('{1}') for setting '{2}'.", FullTypeName(typeid(*this)),
                        defaultValue, key));
    return defaultValue;
}

void SettingsAsset::Load() {
    // `typeid(*this)` names the subclass only once that is constructed, so this cannot run from
    // the base constructor.
    const std::string name = "settings/" + ClassName(typeid(*this)) + ".json";
    if (!Resources::Find(name)) {
        platformDependent = PlatformDependentSettings(GetKeys());
        return;
    }
    const Json asset = Resources::RequireJson(name);
    for (const auto& [key, values] : asset.AsObject())
        platformDependent.settings.push_back(ReadSetting(key, values));
}

} // namespace KestrelEngine
