#pragma once

#include "core/storage/StoredForward.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KestrelEngine {

/// The numbered save files of one tree: "Data1", "Data2", ...
class SaveFolder {
public:
    static constexpr std::string_view DataFilename = "Data";
    static constexpr std::size_t OldVersionCount = 14;

    /// Below the data directory.
    explicit SaveFolder(std::string relativePath);

    using Check = std::function<StoredCheck(const StoredDictionary& root)>;

    /// The root in the newest file that can be read and that `check` finds whole. When none is whole, what can be read
    /// of the newest readable one, without the values that `check` refused; an empty root when nothing can be read.
    StoredDictionary Load(const Check& check) const;
    /// Replaces the version's file, whole or not at all. Throws when it fails.
    void Write(const StoredDictionary& root, std::int64_t version) const;

    /// Of any file, readable or not; 0 when there is none.
    std::int64_t HighestVersion() const;
    std::string RelativeFileName(std::int64_t version) const;

    /// All but the newest `OldVersionCount`, and what interrupted saves left.
    void DeleteOldVersions() const;
    /// False when a file may be left. One that cannot be deleted is at least emptied, if it can be.
    bool DeleteAll() const;

private:
    struct SaveFile {
        std::string name;
        std::optional<std::int64_t> parsedVersion;
        std::string parseError;

        std::int64_t Version() const { return parsedVersion.value_or(0); }
    };

    /// Oldest first. `ListSaveFiles` also logs what is amiss; `Scan` throws when the folder cannot be read, and with
    /// `reportUnparsed` warns of a name without a number each time the sort compares it.
    std::vector<SaveFile> ListSaveFiles() const;
    std::vector<SaveFile> Scan(bool reportUnparsed = false) const;
    std::string PathOf(const SaveFile& file) const;
    bool Delete(const SaveFile& file) const;
    void DeleteUnfinishedWrites() const;

    std::string relativePath;
    std::string path;
};

/// The message, followed by those of the failures nested in it.
std::string DescribeFailure(const std::exception& failure);

} // namespace KestrelEngine
