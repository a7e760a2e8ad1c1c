#include "engine/base/Preferences.h"

#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Process.h"

#include <system_error>

namespace Vantor::Preferences {
namespace {

struct Store {
    Store() {
        const auto text = Files::ReadText(path);
        const auto stored = text ? Json::TryParse(*text) : std::nullopt;
        if (stored && stored->IsObject())
            values = *stored;
        else if (text)
            Log::Warning("Ignoring the damaged preferences in " + path);
    }

    void Set(const std::string& key, Json value) {
        if (values[key] == value)
            return;
        values.AsObject().Set(key, std::move(value));
        Save();
    }

    void Save() const {
        try {
            Files::WriteSafely(path, values.ToString());
        } catch (const std::system_error& error) {
            Log::Warning(std::string("The preferences were not saved: ") + error.what());
        }
    }

    std::string path = Directories::Current().data + "/preferences.json";
    Json values = Json::Object();
};

Store& Current() {
    return Process::State<Store>();
}

} // namespace

bool HasKey(const std::string& key) {
    return Current().values.Contains(key);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Json& value = Current().values[key];
    return value.IsString() ? value.AsString() : fallback;
}

int GetInt(const std::string& key, int fallback) {
    const Json& value = Current().values[key];
    return value.IsInteger() ? Math::ToInt(value.AsDouble()) : fallback;
}

void SetString(const std::string& key, const std::string& value) {
    Current().Set(key, value);
}

void SetInt(const std::string& key, int value) {
    Current().Set(key, value);
}

void DeleteKey(const std::string& key) {
    if (Current().values.AsObject().Remove(key))
        Current().Save();
}

} // namespace Vantor::Preferences
