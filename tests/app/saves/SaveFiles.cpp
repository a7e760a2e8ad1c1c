/*
 * Takes the version files of one stored tree into memory as a map from file name to bytes, and
 * puts such a map back on disk. What counts as a version, and which is newest, comes from the
 * number that VersionOf reads in the name, so the other functions pass over the folder's other
 * files.
 */
#include "app/saves/SaveFiles.h"

#include "core/storage/SaveFolder.h"
#include "core/storage/ValueReader.h"
#include "engine/base/Files.h"

#include <algorithm>
#include <cctype>

namespace Testing {

namespace fs = std::filesystem;
using namespace KestrelEngine;

std::optional<std::int64_t> VersionOf(const std::string& name) {
    const std::string_view prefix = SaveFolder::DataFilename;
    // The bare prefix is refused, since stoll throws on an empty number: "Data12" gives 12, "Data"
    // and "Data1x" give none.
    if (!name.starts_with(prefix) || name.size() == prefix.size() ||
        !std::ranges::all_of(name.substr(prefix.size()),
                             [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); }))
        return std::nullopt;
    return std::stoll(name.substr(prefix.size()));
}

Files SaveFiles(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && VersionOf(entry.path().filename()))
            files[entry.path().filename()] = *Vantor::Files::ReadBytes(entry.path());
    return files;
}

void PutBack(const Files& files, const fs::path& folder) {
    // Versions written since the copy go first, or a higher number would still count as newest.
    for (const auto& [name, bytes] : SaveFiles(folder))
        fs::remove(folder / name);
    fs::remove(folder / SaveFolder::DamagedListFilename);
    for (const auto& [name, bytes] : files)
        Vantor::Files::WriteSafely(folder / name, bytes);
}

std::int64_t NewestVersion(const Files& files) {
    std::int64_t newest = 0;
    for (const auto& [name, bytes] : files)
        newest = std::max(newest, *VersionOf(name));
    return newest;
}

// At least one version is needed: with none, the name sought is "Data0" and at() throws.
StoredDictionary Newest(const Files& files) {
    return ValueReader::Decode(files.at(std::string(SaveFolder::DataFilename) + std::to_string(NewestVersion(files))))
        .As<StoredDictionary>();
}

} // namespace Testing
