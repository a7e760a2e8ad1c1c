#pragma once

#include "core/storage/StoredValue.h"
#include "engine/base/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Testing {

/// The versions of one stored tree, by file name: "Data1", "Data2", ...
using Files = std::map<std::string, Vantor::Bytes>;

/// The number of a version's file; none for any other file, such as the list of damaged files or a temporary one.
std::optional<std::int64_t> VersionOf(const std::string& name);

/// Every version in the tree's folder, as it is on disk.
Files SaveFiles(const std::filesystem::path& folder);

/// The versions as they were, and no file marked as one that the game failed to start from.
void PutBack(const Files& files, const std::filesystem::path& folder);

/// 0 when there is none.
std::int64_t NewestVersion(const Files& files);

/// The root of the newest version.
KestrelEngine::StoredDictionary Newest(const Files& files);

} // namespace Testing
