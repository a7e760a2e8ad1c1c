#pragma once

#include "engine/base/Bytes.h"

#include <optional>

/// Whole files by path. Whatever changes the disk throws `std::system_error` when it fails.
namespace Vantor::Files {

bool Exists(const std::string& path);
/// Nothing when the file is missing or unreadable.
std::optional<std::string> ReadText(const std::string& path);
std::optional<Bytes> ReadBytes(const std::string& path);

enum class Access { Usual, OwnerOnly };

/// Creates the folders, writes "tmp_" + the name, flushes it to the disk and renames it: a crash or a full disk leaves
/// the old file whole.
void WriteSafely(const std::string& path, std::string_view contents, Access access = Access::Usual);
void WriteSafely(const std::string& path, ByteSpan contents, Access access = Access::Usual);

/// With its parents.
void CreateFolder(const std::string& path);
/// A missing file is no failure.
void Delete(const std::string& path);
/// The names of the files in a folder, sorted; none when it is missing.
std::vector<std::string> List(const std::string& folder);

} // namespace Vantor::Files
