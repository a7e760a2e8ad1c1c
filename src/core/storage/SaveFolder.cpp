#include "core/storage/SaveFolder.h"

#include "core/storage/StoredCheck.h"
#include "core/storage/ValueReader.h"
#include "core/storage/ValueWriter.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace KestrelEngine {
namespace {

std::string FileName(std::int64_t version) {
    return std::string(SaveFolder::DataFilename) + (version == 0 ? "" : std::to_string(version));
}

/// The version after "Data", or none with the parse error in `error`.
std::optional<std::int64_t> ParseVersion(const std::string& fileName, std::string& error) {
    const std::string digits = fileName.substr(SaveFolder::DataFilename.size());
    if (digits.empty())
        return 0;
    try {
        return Strings::ParseInt64(digits);
    } catch (const std::invalid_argument& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

std::optional<StoredDictionary> LoadDictionary(const std::string& fileName) {
    try {
        const std::optional<Bytes> bytes = Files::ReadBytes(fileName);
        if (!bytes)
            throw std::runtime_error("The file cannot be read.");
        const StoredValue root = ValueReader::Decode(*bytes);
        if (!root.IsNull())
            return root.As<StoredDictionary>();
    } catch (const std::exception& failure) {
        Log::Error("Unable to load dictionary to " + fileName + ": " + DescribeFailure(failure));
    }
    return std::nullopt;
}

} // namespace

SaveFolder::SaveFolder(std::string relativePath)
    : relativePath(std::move(relativePath)), path(Directories::Current().data + "/" + this->relativePath) {}

StoredDictionary SaveFolder::Load(const Check& check) const {
    const std::vector<SaveFile> files = ListSaveFiles();
    struct Readable {
        std::string path;
        StoredDictionary root;
        StoredCheck found;
    };
    std::optional<Readable> newestReadable;
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        Log::Info("Loading file " + PathOf(*file));
        if (const std::optional<StoredDictionary> root = LoadDictionary(PathOf(*file))) {
            const StoredCheck found = check(*root);
            if (found.IsWhole())
                return *root;
            Log::Error("Unable to load dictionary to " + PathOf(*file) + ": the game cannot use " + found.Describe());
            if (!newestReadable)
                newestReadable = Readable{PathOf(*file), *root, found};
        }
        Log::Warning("Failed to load file! Will try to load a backup!");
    }
    if (!newestReadable)
        return {};
    Log::Warning("No save file in " + path + " is whole. Loading what can be read of " + newestReadable->path + ".");
    newestReadable->found.RemoveRefused();
    return newestReadable->root;
}

void SaveFolder::Write(const StoredDictionary& root, std::int64_t version) const {
    Files::WriteSafely(path + "/" + FileName(version), ValueWriter::Encode(root));
}

std::int64_t SaveFolder::HighestVersion() const {
    const std::vector<SaveFile> files = Scan();
    return files.empty() ? 0 : std::max<std::int64_t>(0, files.back().Version());
}

std::string SaveFolder::RelativeFileName(std::int64_t version) const {
    return relativePath + "/" + FileName(version);
}

void SaveFolder::DeleteOldVersions() const {
    const std::vector<SaveFile> files = ListSaveFiles();
    for (std::size_t index = 0; index + OldVersionCount < files.size(); ++index)
        Delete(files[index]);
    DeleteUnfinishedWrites();
}

void SaveFolder::DeleteUnfinishedWrites() const {
    // A process killed in mid-save leaves its temporary file, which no later save of another version replaces.
    // Only this process writes here, and its own write is over by now.
    try {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(path)) {
            const std::string name = entry.path().filename();
            if (name.starts_with("tmp_") && std::string_view(name).substr(4).starts_with(DataFilename) &&
                entry.is_regular_file())
                std::filesystem::remove(entry.path());
        }
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::Warning("Unable to clear unfinished saves from " + path + ": " + failure.what());
    }
}

bool SaveFolder::DeleteAll() const {
    for (const SaveFile& file : ListSaveFiles()) {
        std::error_code ignored;
        if (!Delete(file))
            std::filesystem::resize_file(PathOf(file), 0, ignored);
    }
    try {
        return Scan().empty();
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
}

std::vector<SaveFolder::SaveFile> SaveFolder::ListSaveFiles() const {
    std::vector<SaveFile> files;
    try {
        if (!std::filesystem::exists(path))
            Log::Info("Unable to find files in " + path + " becuase the folder does not exist.");
        files = Scan(true);
    } catch (const std::exception& failure) {
        Log::Warning("Unable to get files from " + path + ": " + DescribeFailure(failure));
    }
    return files;
}

std::vector<SaveFolder::SaveFile> SaveFolder::Scan(bool reportUnparsed) const {
    std::vector<SaveFile> files;
    if (!std::filesystem::exists(path))
        return files;
    // Not `Files::List`, to which a folder that cannot be read looks empty.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(path)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(DataFilename) && entry.is_regular_file()) {
            SaveFile& file = files.emplace_back(SaveFile{name});
            file.parsedVersion = ParseVersion(name, file.parseError);
        }
    }

    std::string lastUnparsed;
    // Among files of one version ("Data5", "Data05") the one that a save writes counts as the newest.
    const auto rank = [&](const SaveFile& file) {
        if (reportUnparsed && !file.parsedVersion) {
            Log::Warning("Unable to parse fileVersion of " + file.name + ": " + file.parseError);
            lastUnparsed = file.name;
        }
        return std::tuple(file.Version(), file.name == FileName(file.Version()), file.name);
    };
    std::sort(files.begin(), files.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    if (!lastUnparsed.empty())
        Log::Error("Unable to parse fileVersion of " + lastUnparsed);
    return files;
}

std::string SaveFolder::PathOf(const SaveFile& file) const {
    return path + "/" + file.name;
}

bool SaveFolder::Delete(const SaveFile& file) const {
    try {
        Files::Delete(PathOf(file));
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("Unable to delete dictionary at " + PathOf(file) + ": " + failure.what());
        return false;
    }
}

std::string DescribeFailure(const std::exception& failure) {
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        return std::string(failure.what()) + " ---> " + DescribeFailure(cause);
    }
    return failure.what();
}

} // namespace KestrelEngine
