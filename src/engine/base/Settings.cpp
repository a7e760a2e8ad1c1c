/*
 * Keeps the merged settings as one JSON tree in Process state and looks values up in it by dotted
 * path. Load merges the shipped file into an empty object and then the user's file over it, so the
 * first sets the kinds that the second must keep. The getters and Override reach the tree through
 * Values, which loads it on first use.
 */
#include "engine/base/Settings.h"

#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/Process.h"
#include "engine/base/Resources.h"
#include "engine/base/StartupError.h"
#include "engine/base/Strings.h"

namespace Vantor::Settings {
namespace {

constexpr const char* FileName = "settings.json";

struct Loaded {
    std::optional<Json> values;
};

void Merge(Json::Object& values, const Json::Object& overrides, const std::string& prefix) {
    for (const auto& [key, wanted] : overrides) {
        // A new key starts out as null, which accepts a value of any kind. This is how the first
        // file fills the empty tree, and how a user file may add keys.
        Json& value = values[key];
        if (!value.IsNull() && value.KindName() != wanted.KindName())
            throw JsonError("\"" + prefix + key + "\" must be " + value.KindName());
        // With 800 in the asset, an override of 1024 is taken and one of 800.5 is refused.
        if (value.IsInteger() && !wanted.IsInteger())
            throw JsonError("\"" + prefix + key + "\" must be a whole number");
        if (value.IsObject())
            Merge(value.AsObject(), wanted.AsObject(), prefix + key + ".");
        else
            value = wanted;
    }
}

void MergeFile(Json& values, const std::string& path) {
    const auto text = Files::ReadText(path);
    if (!text)
        throw StartupError("Cannot read the settings in " + path);
    try {
        Merge(values.AsObject(), Json::Parse(*text).AsObject(), "");
    } catch (const JsonError& error) {
        throw StartupError("Malformed settings in " + path + ": " + error.what());
    }
}

Json& Values() {
    auto& values = Process::State<Loaded>().values;
    if (!values)
        Load();
    return *values;
}

} // namespace

void Load() {
    Json values = Json::Object();
    MergeFile(values, Resources::RequirePath(FileName));
    const std::string userFile = Directories::Current().config + "/" + FileName;
    if (Files::Exists(userFile))
        MergeFile(values, userFile);
    // Stored last, so a file that throws leaves the earlier settings as they were.
    Process::State<Loaded>().values = std::move(values);
}

void LoadOnce() {
    Values();
}

// The reference points into the shared tree, so do not keep it across a Load or an Override.
const Json& Get(const std::string& path) {
    const Json* value = &Values();
    for (const std::string& key : Strings::Split(path, '.'))
        value = &(*value)[key];
    return *value;
}

std::string GetString(const std::string& path, const std::string& fallback) {
    return Get(path).AsString(fallback);
}

bool GetBool(const std::string& path, bool fallback) {
    return Get(path).AsBool(fallback);
}

int GetInt(const std::string& path, int fallback) {
    return Get(path).AsInt(fallback);
}

double GetDouble(const std::string& path, double fallback) {
    return Get(path).AsDouble(fallback);
}

void Override(const std::string& path, Json value) {
    Json* target = &Values();
    for (const std::string& key : Strings::Split(path, '.')) {
        // A plain value in the way gives place to an object: overriding "a.b" where "a" is 5 drops
        // the 5. Kinds are not checked here, unlike in Merge.
        if (!target->IsObject())
            *target = Json::Object();
        target = &target->AsObject()[key];
    }
    *target = std::move(value);
}

} // namespace Vantor::Settings
