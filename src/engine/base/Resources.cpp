/*
 * Finds and reads asset files by relative name. Names pass through Find, which rejects those that
 * lead out of the folder and tries the known extensions in turn. The Load functions return nothing
 * when that fails, and the Require functions turn the same result into a StartupError. List goes
 * to the folder directly, after the same check on its name.
 */
#include "engine/base/Resources.h"

#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/StartupError.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace Vantor::Resources {
namespace {

// Tried in this order, the name as given first: with both "a.txt" and "a.json" present, "a" finds
// "a.txt".
constexpr const char* Extensions[] = {"", ".txt", ".csv", ".json", ".png", ".bytes"};

bool StaysInside(const std::string& name) {
    // The added slashes let one search catch ".." at the start, middle or end: "../x" becomes
    // "/../x/", while "a..b" passes. A NUL character would cut the path short in C calls.
    return !name.starts_with('/') && !Strings::Contains("/" + name + "/", "/../") &&
           name.find('\0') == std::string::npos;
}

std::string PathOf(const std::string& name) {
    return Directories::Current().assets + "/" + name;
}

template <class T>
T Required(std::optional<T> loaded, const std::string& name) {
    if (!loaded)
        throw StartupError("Missing asset " + PathOf(name));
    return std::move(*loaded);
}

} // namespace

std::optional<std::string> Find(const std::string& name) {
    if (StaysInside(name))
        for (const char* extension : Extensions)
            if (std::string path = PathOf(name) + extension; Files::Exists(path))
                return path;
    return std::nullopt;
}

std::optional<std::string> LoadText(const std::string& name) {
    const auto bytes = LoadBytes(name);
    // The text is copied into a string of its own before bytes goes away.
    return bytes ? std::optional<std::string>(Utf8::SkipByteOrderMark(AsText(*bytes))) : std::nullopt;
}

std::optional<Bytes> LoadBytes(const std::string& name) {
    const auto path = Find(name);
    return path ? Files::ReadBytes(*path) : std::nullopt;
}

std::string RequirePath(const std::string& name) {
    return Required(Find(name), name);
}

std::string RequireText(const std::string& name) {
    return Required(LoadText(name), name);
}

Json RequireJson(const std::string& name) {
    try {
        return Json::Parse(RequireText(name));
    } catch (const JsonError& error) {
        throw StartupError("Malformed asset " + RequirePath(name) + ": " + error.what());
    }
}

void RequireManifest() {
    // Trim also removes the '\r' that Windows line ends leave after the split.
    for (const std::string& line : Strings::Split(RequireText("manifest.txt"), '\n'))
        if (const std::string name = Strings::Trim(line); !name.empty() && !name.starts_with('#'))
            RequirePath(name);
}

std::vector<std::string> List(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    if (StaysInside(folder))
        for (const std::string& file : Files::List(PathOf(folder)))
            if (file.ends_with(suffix))
                names.push_back(folder.empty() ? file : folder + "/" + file);
    return names;
}

} // namespace Vantor::Resources
