#pragma once

#include "core/Namespaces.h"

#include <functional>
#include <optional>
#include <string>

/// The installed package's version, or the built-in one when the platform cannot tell.
namespace KestrelEngine::NativeGameVersion {

inline constexpr char BuiltInVersion[] = "150.1.3";
inline constexpr int BuiltInBuild = 21832;

struct PackageInfo {
    std::string versionName;
    int versionCode = 0;
};

std::string Version();
int Build();
std::string GameTitle();

std::optional<PackageInfo> GetPackageInfo();
/// The game says at start-up how to ask the platform, which the library cannot reach.
void BindPackageInfo(std::function<std::optional<PackageInfo>()> getPackageInfo);

} // namespace KestrelEngine::NativeGameVersion
