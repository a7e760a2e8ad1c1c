#pragma once

#include "core/storage/StoredForward.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KestrelEngine {

/// The numbered save files of one tree: "Data1", "Data2", ...
class SaveFolder {
public:
    static constexpr std::string_view DataFilename = "Data";
    static constexpr std::size_t OldVersionCount = 14;
    /// Beside the save files, which it names: those the game could not start from. Outside their bytes, so that a
    /// build that knows nothing of it reads the files as before.
    static constexpr std::string_view DamagedListFilename = ".damaged";

    /// Below the data directory.
    explicit SaveFolder(std::string relativePath);

    using Check = std::function<StoredCheck(const StoredDictionary& root)>;

    /// The root in the newest file that can be read, that `check` finds whole, that lacks nothing of what `check`
    /// holds in an older file, and that the game did not fail to start from. When none is whole, what can be read of
    /// the newest readable one that lacks nothing an older holds (else of the newest readable one), without the
    /// values that `check` refused; an empty root when nothing can be read.
    StoredDictionary Load(const Check& check);
    /// The file that the last `Load` took, if any, or that a `Write` wrote since.
    const std::string& OpenedName() const { return opened.name; }
    /// Whether a newer file than that was passed over.
    bool OpenedAnOlderFile() const { return openedOlder; }
    /// Whether it was taken without what was refused in it, no whole file being left. It stays as it is on disk.
    bool OpenedARefusedFile() const { return openedRefused; }
    /// Whether there were files and none could be read, or the folder could not be listed, so that the root is a new
    /// one. What is there stays as it is on disk.
    bool OpenedNothing() const { return opened.name.empty() && (!passedOver.empty() || unlisted); }

    /// The island begins to start from the file that `Load` took: the start counts as failed before it is tried, in
    /// the list beside the files, so that a start that never ends well (an exception, a crash, a kill) stays counted.
    /// See the table in SaveFolder.cpp.
    void CountStartAsFailed();
    /// The start lived through its first frames: what `CountStartAsFailed` counted is taken back, a failure of the
    /// file before struck once and is forgotten, and the files passed over on the way stay passed over for good. The
    /// city has then started from a file, and `OpenedAFailedFile` is false.
    void MarkOpenedStarted();
    /// The start ended in a normal quit before it was over: what `CountStartAsFailed` counted is taken back.
    void TakeBackStart();
    /// Whether `Load` found no file that had not failed to start, and took the best of them again.
    bool OpenedAFailedFile() const { return openedFailed; }
    /// Replaces the version's file, whole or not at all. Throws when it fails. The root held is then that file's, and
    /// the next `CountStartAsFailed` counts the start against it, as the next load takes it.
    void Write(const StoredDictionary& root, std::int64_t version);

    /// Of any file, readable or not; 0 when there is none.
    std::int64_t HighestVersion() const;
    std::string RelativeFileName(std::int64_t version) const;

    /// Every file older than the newest `OldVersionCount` that were not passed over as damaged, and what interrupted
    /// saves left. A damaged file so lasts as long as the whole ones around it, and takes no whole one's place.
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

    /// Oldest first. `ListSaveFiles` also logs what is amiss, and tells in `unreadable` whether the folder could not
    /// be listed; `Scan` throws when the folder cannot be read, and with `reportUnparsed` warns of a name without a
    /// number each time the sort compares it.
    std::vector<SaveFile> ListSaveFiles(bool* unreadable = nullptr) const;
    std::vector<SaveFile> Scan(bool reportUnparsed = false) const;
    std::string PathOf(const SaveFile& file) const;
    bool Delete(const SaveFile& file) const;
    void DeleteUnfinishedWrites() const;

    /// What the list beside the files says of one, bound to its bytes. See the table in SaveFolder.cpp.
    enum class Verdict { None, FailedOnce, Suspect, Damaged };
    struct Mark {
        Verdict verdict;
        std::uint64_t digest;

        bool operator==(const Mark&) const = default;
    };
    struct Opened {
        std::string name;
        /// None until a start needs it, for a file that `Write` wrote: a save is not slowed by it.
        std::optional<std::uint64_t> digest;
    };
    /// One load, from the newest file down as far as the choice needs.
    class Loader;

    void ReadMarks(const std::vector<SaveFile>& files);
    /// When they differ from the list on disk.
    void WriteMarks();
    /// The suspects and the damaged: files that `Load` passes over for a failed start.
    static bool PassesOver(Verdict verdict) { return verdict == Verdict::Suspect || verdict == Verdict::Damaged; }
    /// None for a file without a mark, or with one for other bytes.
    Verdict VerdictOf(const std::string& name, std::uint64_t digest) const;
    /// Whether `Load` passed over the file, or would.
    bool IsPassedOver(const std::string& name) const;
    /// A row of the table in SaveFolder.cpp.
    struct Transition;
    /// In the order of `Verdict`.
    static std::span<const Transition> Table();
    enum class Outcome { Failed, Started };
    /// Moves the opened file, and the files passed over on the way to it, along the table.
    void Apply(Outcome outcome);

    std::string relativePath;
    std::string path;
    /// By file name.
    std::map<std::string, Mark> marks;
    /// As the list on disk holds them.
    std::map<std::string, Mark> written;
    Opened opened;
    bool openedOlder = false;
    bool openedRefused = false;
    bool openedFailed = false;
    /// The list as it was before `CountStartAsFailed`, until the start is over.
    std::optional<std::map<std::string, Mark>> beforeStart;
    /// The last `Load` could not list the folder: it may hold the city all the same.
    bool unlisted = false;
    /// The files newer than the one opened: passed over, marked or not.
    std::vector<std::string> passedOver;
};

/// The message, followed by those of the failures nested in it.
std::string DescribeFailure(const std::exception& failure);

} // namespace KestrelEngine
