#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Json.h"

/// The files under assets/. A name is a relative path, whose extension may be left out for .txt, .csv, .json, .png
/// and .bytes: "Localization", "atlases/homes.json". A name that leads out of the folder is never found.
namespace Vantor::Resources {

/// The file's absolute path.
std::optional<std::string> Find(const std::string& name);
/// Without a byte order mark.
std::optional<std::string> LoadText(const std::string& name);
std::optional<Bytes> LoadBytes(const std::string& name);

// For what the game cannot run without: these throw a `StartupError` that names the asset.
std::string RequirePath(const std::string& name);
std::string RequireText(const std::string& name);
Json RequireJson(const std::string& name);
/// Every file that manifest.txt names, one a line.
void RequireManifest();

/// The names ("atlases/homes.json") of a folder's files that end in `suffix`, sorted.
std::vector<std::string> List(const std::string& folder, const std::string& suffix = {});

} // namespace Vantor::Resources
