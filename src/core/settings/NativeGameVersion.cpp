/*
 * Answers version queries through a callback held in process state, and falls back to the built-in
 * pair when none is bound, it returns nothing or it throws a `std::exception`.
 */
#include "core/settings/NativeGameVersion.h"

#include "engine/base/Process.h"

namespace KestrelEngine::NativeGameVersion {
namespace {

struct Platform {
    std::function<std::optional<PackageInfo>()> getPackageInfo;
};

// Name and code are replaced together, never one alone. Nothing is cached: each call asks the
// platform again.
PackageInfo InstalledOrBuiltIn() {
    PackageInfo builtIn{BuiltInVersion, BuiltInBuild};
    try {
        return GetPackageInfo().value_or(builtIn);
    } catch (const std::exception&) {
        return builtIn;
    }
}

} // namespace

std::string Version() {
    return InstalledOrBuiltIn().versionName;
}

int Build() {
    return InstalledOrBuiltIn().versionCode;
}

std::string GameTitle() {
    return "Harborview";
}

std::optional<PackageInfo> GetPackageInfo() {
    const auto& ask = Process::State<Platform>().getPackageInfo;
    // Calling an empty `std::function` would throw, so an unbound one is reported as no
    // information.
    return ask ? ask() : std::nullopt;
}

void BindPackageInfo(std::function<std::optional<PackageInfo>()> getPackageInfo) {
    Process::State<Platform>().getPackageInfo = std::move(getPackageInfo);
}

} // namespace KestrelEngine::NativeGameVersion
