#include "engine/base/Directories.h"

#include "engine/base/Process.h"
#include "engine/base/StartupError.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace Vantor {
namespace {

namespace fs = std::filesystem;

constexpr const char* FolderName = "harborview";

struct InstalledDirectories {
    std::optional<Directories> directories;
};

/// XDG says to ignore a relative path.
std::optional<fs::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

std::string UserFolder(const char* variable, const char* defaultUnderHome) {
    if (const auto base = AbsolutePathIn(variable))
        return *base / FolderName;
    if (const auto home = AbsolutePathIn("HOME"))
        return *home / defaultUnderHome / FolderName;
    throw StartupError(std::string("Neither HOME nor ") + variable + " names a folder for the game's files");
}

std::string FindAssets() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path())
        for (const fs::path& candidate : {folder / "assets", folder / "share" / FolderName / "assets"})
            if (fs::is_directory(candidate, ignored))
                return candidate;
    throw StartupError("There is no assets folder in or above " + programFolder.string());
}

} // namespace

const Directories& Directories::Current() {
    auto& installed = Process::State<InstalledDirectories>().directories;
    if (!installed)
        installed = FromEnvironment();
    return *installed;
}

void Directories::Install(Directories directories) {
    Process::State<InstalledDirectories>().directories = std::move(directories);
}

Directories Directories::FromEnvironment() {
    return {.data = UserFolder("XDG_DATA_HOME", ".local/share"),
            .cache = UserFolder("XDG_CACHE_HOME", ".cache"),
            .config = UserFolder("XDG_CONFIG_HOME", ".config"),
            .assets = FindAssets()};
}

} // namespace Vantor
