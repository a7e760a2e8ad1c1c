#pragma once

#include "core/settings/PlatformDependentSettings.h"
#include "engine/base/Process.h"

#include <memory>
#include <typeinfo>

namespace KestrelEngine {

/// What every `SettingsObject<T>` does whatever its `T`.
class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;

    /// Warns and gives the default when the setting has no value.
    std::string GetSetting(const std::string& key, const std::string& defaultValue) const;
    virtual std::vector<std::string> GetKeys() const = 0;

protected:
    /// From the resource named like the class; without one, every key is left unset.
    void Load();

private:
    PlatformDependentSettings platformDependent;
};

/// Read-only tuning values from assets/settings/<class name>.json. Each key has a text, or an object of texts for
/// "value", "android", "chinese", "ios", "windowsStore" and "osx".
template <class T>
class SettingsObject : public SettingsAsset {
public:
    static T& Instance() { return Process::State<Loaded>().instance; }

private:
    struct Loaded {
        Loaded() { static_cast<SettingsObject&>(instance).Load(); }

        T instance;
    };
};

} // namespace KestrelEngine
