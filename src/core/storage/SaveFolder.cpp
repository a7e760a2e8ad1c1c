#include "core/storage/SaveFolder.h"

#include "core/storage/StoredCheck.h"
#include "core/storage/ValueReader.h"
#include "core/storage/ValueWriter.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <filesystem>
#include <sstream>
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

/// The root, or none with why in `failure`.
std::optional<StoredDictionary> LoadDictionary(const std::optional<Bytes>& bytes, std::string& failure) {
    try {
        if (!bytes)
            throw std::runtime_error("The file cannot be read.");
        const StoredValue root = ValueReader::Decode(*bytes);
        if (!root.IsNull())
            return root.As<StoredDictionary>();
    } catch (const std::exception& thrown) {
        failure = DescribeFailure(thrown);
    }
    return std::nullopt;
}

/// FNV-1a: tells a marked file from another of the same name, such as one that a new city wrote later.
std::uint64_t Digest(const std::optional<Bytes>& bytes) {
    std::uint64_t digest = 0xcbf29ce484222325;
    if (bytes)
        for (const auto byte : *bytes) {
            digest ^= std::uint8_t(byte);
            digest *= 0x100000001b3;
        }
    return digest;
}

} // namespace

/// The verdicts on a file that the island failed to start from, and what each event makes of them. A start counts as
/// failed when it begins ("fails"), and is taken back when it lives through its first frames ("lives"; then as the
/// column says) or ends in a normal quit (then all is as before it); so an exception, a crash or a kill during it
/// leaves the failure counted. "Passed over" is a file newer than the opened one that the load passed over: when the
/// older file fails too, the fault may lie elsewhere than in the files, and the newer one is taken again, and counted
/// again. "Older" is a file older than the opened one: a start that lives shows that a fault which struck every file
/// is gone, so a suspect there may be fallen back to again.
///
/// |         |                | opened  |       | passed over |         | older   |
/// | verdict | the load       | fails   | lives | fails       | lives   | lives   |
/// |---------|----------------|---------|-------|-------------|---------|---------|
/// | none    | takes it       | failed  | none  | none        | none    | none    |
/// | failed  | takes it again | suspect | none  | failed      | failed  | failed  |
/// | suspect | passes over *  | suspect | none  | failed      | damaged | failed  |
/// | damaged | passes over    | damaged | none  | damaged     | damaged | damaged |
///
/// * The first suspect on the way only. A second means that the older file failed as well as the newer, twice: the
/// load then goes no further back, and as when no file is left, takes the newest suspect (else the newest damaged
/// one) again, so that a fault that strikes every start costs no file. An older build's "acquitted" reads as "failed".
struct SaveFolder::Transition {
    Verdict verdict;
    /// In the list; none for a file without a mark.
    std::string_view name;
    Verdict openedFails;
    Verdict openedStarts;
    Verdict passedOverFails;
    Verdict passedOverStarts;
    Verdict olderStarts;
};

std::span<const SaveFolder::Transition> SaveFolder::Table() {
    using enum Verdict;
    static constexpr std::array<Transition, 4> table = {{
        {None, "", FailedOnce, None, None, None, None},
        {FailedOnce, "failed", Suspect, None, FailedOnce, FailedOnce, FailedOnce},
        {Suspect, "suspect", Suspect, None, FailedOnce, Damaged, FailedOnce},
        {Damaged, "damaged", Damaged, None, Damaged, Damaged, Damaged},
    }};
    return table;
}

SaveFolder::SaveFolder(std::string relativePath)
    : relativePath(std::move(relativePath)), path(Directories::Current().data + "/" + this->relativePath) {}

class SaveFolder::Loader {
public:
    Loader(SaveFolder& folder, const Check& check)
        : folder(folder), check(check), files(folder.ListSaveFiles(&folder.unlisted)), unread(files.size()) {
        folder.ReadMarks(files);
    }

    /// The newest file that is whole, that lacks nothing an older file holds, and that the list of failed starts does
    /// not pass over. Logs why each newer one was passed over.
    std::optional<std::size_t> ChooseWhole() {
        for (std::size_t position = 0;; ++position) {
            if (position == reads.size() && unread > 0)
                ReadNext();
            if (position == reads.size())
                return std::nullopt;
            if (IsChosenAsWhole(position)) {
                if (reads[position].verdict == Verdict::FailedOnce)
                    Log::Warning("The island did not start from " + PathAt(position) +
                                 " last time: it is tried once more.");
                return position;
            }
            if (suspectsMet > 1) {
                Log::Warning("The island failed to start from more than one file in " + folder.path +
                             ": the fault lies elsewhere, and the load goes no further back.");
                return std::nullopt;
            }
            Log::Warning("Failed to load file! Will try to load a backup!");
        }
    }

    /// With none whole: what can be read of the newest readable file that lacks nothing an older one holds, else of
    /// the newest readable one, without what was refused in it.
    std::optional<std::size_t> ChooseRefused() {
        const std::optional<std::size_t> chosen = newestUnlost ? newestUnlost : newestReadable;
        if (!chosen)
            return std::nullopt;
        Log::Warning("No save file in " + folder.path + " is whole. Loading what can be read of " + PathAt(*chosen) +
                     ".");
        reads[*chosen].found->RemoveRefused();
        return chosen;
    }

    /// With none readable, or when the files fallen back to failed as well: the newest that the list of failed starts
    /// passes over, read again, one never taken for damaged first. Better the city that the island failed to start from
    /// than a new one in its place, which would be saved. Tells in `refused` whether values were left out.
    std::optional<std::size_t> ChoosePassedOver(bool& refused) {
        const std::optional<std::size_t> chosen = newestSuspect ? newestSuspect : newestDamaged;
        if (!chosen)
            return std::nullopt;
        Read& read = reads[*chosen];
        Log::Warning("No other save file in " + folder.path + " can be used. Loading " + PathAt(*chosen) + " again.");
        const std::optional<Bytes> bytes = Files::ReadBytes(PathAt(*chosen));
        if (!(read.root = LoadDictionary(bytes, read.failure))) {
            Log::Error("Unable to load dictionary to " + PathAt(*chosen) + ": " + read.failure);
            return std::nullopt;
        }
        read.digest = Digest(bytes);
        StoredCheck found = check(*read.root);
        refused = !found.IsWhole();
        found.RemoveRefused();
        return chosen;
    }

    /// Tells the folder what was opened and what passed over; the root taken, or an empty one.
    StoredDictionary Take(std::optional<std::size_t> position) const {
        const Read* const taken = position ? &reads[*position] : nullptr;
        folder.opened = taken ? Opened{files[taken->index].name, taken->digest} : Opened{};
        folder.openedOlder = taken && taken->index + 1 < files.size();
        folder.passedOver.clear();
        for (std::size_t index = taken ? taken->index + 1 : 0; index < files.size(); ++index)
            folder.passedOver.push_back(files[index].name);
        return taken ? *taken->root : StoredDictionary();
    }

private:
    struct Read {
        std::size_t index;
        std::optional<StoredDictionary> root;
        /// None for a file that does not decode or that the island failed to start from.
        std::optional<StoredCheck> found;
        /// What a newer file is held to: `found`, or for a file that is not whole, the file as a load would take it.
        /// Without what was refused, as the game then writes it.
        std::optional<StoredCheck> asTaken;
        std::uint64_t digest = 0;
        std::string failure;
        Verdict verdict = Verdict::None;
        /// Passed over for a failed start.
        bool marked = false;
        /// What `LostFrom` found, once it has looked.
        std::optional<std::vector<std::string>> lost;
    };

    /// The next older file. What is wrong with it is logged when the load passes over it, not when it is read to
    /// compare.
    void ReadNext() {
        Read& read = reads.emplace_back(Read{--unread});
        Log::Info("Loading file " + PathAt(reads.size() - 1));
        const std::optional<Bytes> bytes = Files::ReadBytes(PathAt(reads.size() - 1));
        read.digest = Digest(bytes);
        read.verdict = bytes ? folder.VerdictOf(files[read.index].name, read.digest) : Verdict::None;
        read.marked = PassesOver(read.verdict);
        if (read.marked)
            read.failure = "the island failed to start from it.";
        else if ((read.root = LoadDictionary(bytes, read.failure)))
            read.found = check(*read.root);
    }

    bool IsChosenAsWhole(std::size_t position) {
        Read& read = reads[position];
        const std::string filePath = PathAt(position);
        if (!read.found) {
            Log::Error("Unable to load dictionary to " + filePath + ": " + read.failure);
            if (read.verdict == Verdict::Suspect) {
                newestSuspect = newestSuspect.value_or(position);
                ++suspectsMet;
            } else if (read.marked) {
                newestDamaged = newestDamaged.value_or(position);
            }
            return false;
        }
        newestReadable = newestReadable.value_or(position);
        const std::vector<std::string>& lost = LostFrom(position);
        if (!read.found->IsWhole()) {
            Log::Error("Unable to load dictionary to " + filePath + ": the game cannot use " + read.found->Describe());
            if (lost.empty())
                newestUnlost = newestUnlost.value_or(position);
            return false;
        }
        if (!lost.empty()) {
            std::string names;
            for (const std::string& name : lost)
                names += (names.empty() ? "'" : ", '") + name + "'";
            Log::Error("Unable to load dictionary to " + filePath + ": " + names +
                       " is missing, which an older file holds.");
            return false;
        }
        return true;
    }

    /// What an older file holds and this one lacks: lost on the way, so this one is passed over. A new city, or one
    /// that a newer build wrote, lacks nothing that an older file holds. It is held to the next older file that
    /// decodes, and, when it lacks something of that one, to the next, as long as the one before would itself be passed
    /// over: the game took an older file then and wrote this one from it, without what only the passed-over one held.
    /// Usually one file is read beside it: the damage is in the newest, and a start must not read every version.
    const std::vector<std::string>& LostFrom(std::size_t position) {
        Read& read = reads[position];
        if (read.lost)
            return *read.lost;
        read.lost.emplace();
        for (std::size_t older = position + 1;; ++older) {
            if (older == reads.size()) {
                if (unread == 0)
                    return *read.lost;
                ReadNext();
            }
            if (!reads[older].found)
                continue;
            std::vector<std::string> lost = read.found->HeldOnlyBy(AsTaken(reads[older]));
            if (lost.empty()) {
                read.lost->clear();
                return *read.lost;
            }
            *read.lost = std::move(lost);
            if (WouldBeTaken(older))
                return *read.lost;
        }
    }

    /// Whether the file is one that a load would take as whole, had the newer ones not been there.
    bool WouldBeTaken(std::size_t position) {
        const Read& read = reads[position];
        return read.found->IsWhole() && LostFrom(position).empty();
    }

    /// What the game itself leaves out of the next file, a refused value, is not lost from it.
    const StoredCheck& AsTaken(Read& read) const {
        if (read.found->IsWhole())
            return *read.found;
        if (!read.asTaken) {
            // Only a file that is not whole is changed, and the load takes such a file only without what was refused.
            read.found->RemoveRefused();
            read.asTaken = check(*read.root);
        }
        return *read.asTaken;
    }

    std::string PathAt(std::size_t position) const { return folder.PathOf(files[reads[position].index]); }

    SaveFolder& folder;
    const Check& check;
    const std::vector<SaveFile> files;
    std::size_t unread;
    /// Newest first; a deque, so that a read taken by reference stays put as more are read.
    std::deque<Read> reads;
    std::optional<std::size_t> newestSuspect;
    std::optional<std::size_t> newestDamaged;
    int suspectsMet = 0;
    std::optional<std::size_t> newestReadable;
    /// Readable, though not whole, and lacking nothing an older file holds.
    std::optional<std::size_t> newestUnlost;
};

StoredDictionary SaveFolder::Load(const Check& check) {
    Loader loader(*this, check);
    std::optional<std::size_t> chosen = loader.ChooseWhole();
    openedRefused = false;
    openedFailed = false;
    beforeStart.reset();
    if (!chosen && (chosen = loader.ChooseRefused()))
        openedRefused = true;
    if (!chosen && (chosen = loader.ChoosePassedOver(openedRefused)))
        openedFailed = true;
    return loader.Take(chosen);
}

void SaveFolder::CountStartAsFailed() {
    if (opened.name.empty())
        return;
    beforeStart = marks;
    Apply(Outcome::Failed);
}

void SaveFolder::MarkOpenedStarted() {
    openedFailed = false;
    if (beforeStart)
        marks = *std::exchange(beforeStart, std::nullopt);
    Apply(Outcome::Started);
}

void SaveFolder::TakeBackStart() {
    if (!beforeStart)
        return;
    marks = *std::exchange(beforeStart, std::nullopt);
    WriteMarks();
}

void SaveFolder::Apply(Outcome outcome) {
    const auto set = [this](const std::string& name, Verdict verdict, std::uint64_t digest) {
        if (verdict == Verdict::None)
            marks.erase(name);
        else
            marks[name] = {verdict, digest};
    };
    for (const std::string& name : passedOver)
        if (const auto mark = marks.find(name); mark != marks.end()) {
            const Transition& row = Table()[std::size_t(mark->second.verdict)];
            set(name, outcome == Outcome::Failed ? row.passedOverFails : row.passedOverStarts, mark->second.digest);
        }
    if (outcome == Outcome::Started)
        for (auto& [name, mark] : marks)
            if (name != opened.name && std::ranges::count(passedOver, name) == 0)
                mark.verdict = Table()[std::size_t(mark.verdict)].olderStarts;
    if (!opened.name.empty()) {
        if (!opened.digest)
            opened.digest = Digest(Files::ReadBytes(path + "/" + opened.name));
        const Transition& row = Table()[std::size_t(VerdictOf(opened.name, *opened.digest))];
        set(opened.name, outcome == Outcome::Failed ? row.openedFails : row.openedStarts, *opened.digest);
    }
    WriteMarks();
}

void SaveFolder::ReadMarks(const std::vector<SaveFile>& files) {
    marks.clear();
    written.clear();
    const std::optional<std::string> text = Files::ReadText(path + "/" + std::string(DamagedListFilename));
    if (!text)
        return;
    // Lines of a verdict, a digest and a file name; what does not parse, or names no file, is dropped.
    std::istringstream lines(*text);
    std::string verdict;
    std::string digest;
    std::string name;
    while (lines >> verdict >> digest >> name) {
        // What an older build took back once the newer file failed too counts once more, as a first failure.
        const std::string known = verdict == "acquitted" ? "failed" : verdict;
        const auto row = std::ranges::find(Table(), known, &Transition::name);
        const bool exists = std::ranges::any_of(files, [&](const SaveFile& file) { return file.name == name; });
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(digest.data(), digest.data() + digest.size(), value, 16);
        if (!known.empty() && row != Table().end() && exists && error == std::errc() &&
            end == digest.data() + digest.size())
            marks[name] = {row->verdict, value};
    }
    written = marks;
}

void SaveFolder::WriteMarks() {
    if (marks == written)
        return;
    std::string text;
    for (const auto& [name, mark] : marks) {
        std::array<char, 16> digest{};
        char* const end = std::to_chars(digest.data(), digest.data() + digest.size(), mark.digest, 16).ptr;
        text += std::string(Table()[std::size_t(mark.verdict)].name) + " " +
                std::string(digest.data(), std::size_t(end - digest.data())) + " " + name + "\n";
    }
    try {
        // A folder whose files all started is as an older build left it.
        if (text.empty())
            Files::Delete(path + "/" + std::string(DamagedListFilename));
        else
            Files::WriteSafely(path + "/" + std::string(DamagedListFilename), text);
        written = marks;
    } catch (const std::exception& failure) {
        Log::Error("Unable to save the list of damaged files in " + path + ": " + DescribeFailure(failure));
    }
}

SaveFolder::Verdict SaveFolder::VerdictOf(const std::string& name, std::uint64_t digest) const {
    const auto mark = marks.find(name);
    return mark != marks.end() && mark->second.digest == digest ? mark->second.verdict : Verdict::None;
}

bool SaveFolder::IsPassedOver(const std::string& name) const {
    const auto mark = marks.find(name);
    return (mark != marks.end() && PassesOver(mark->second.verdict)) || std::ranges::count(passedOver, name) > 0;
}

void SaveFolder::Write(const StoredDictionary& root, std::int64_t version) {
    Files::WriteSafely(path + "/" + FileName(version), ValueWriter::Encode(root));
    // A later start in this run, after a return to the loading screen, starts from what was written last.
    opened = {FileName(version), std::nullopt};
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
    std::size_t whole = 0;
    std::size_t kept = files.size();
    while (kept > 0 && whole < OldVersionCount)
        if (!IsPassedOver(files[--kept].name))
            ++whole;
    if (whole == OldVersionCount)
        for (std::size_t index = 0; index < kept; ++index)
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
    std::error_code ignored;
    std::filesystem::remove(path + "/" + std::string(DamagedListFilename), ignored);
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

std::vector<SaveFolder::SaveFile> SaveFolder::ListSaveFiles(bool* unreadable) const {
    std::vector<SaveFile> files;
    if (unreadable)
        *unreadable = false;
    try {
        if (!std::filesystem::exists(path))
            Log::Info("Unable to find files in " + path + " becuase the folder does not exist.");
        files = Scan(true);
    } catch (const std::exception& failure) {
        Log::Warning("Unable to get files from " + path + ": " + DescribeFailure(failure));
        if (unreadable)
            *unreadable = true;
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
