/*
 * Holds at most one cached tree for each lifecycle, loads it when it is first asked for and writes
 * it to numbered versions in a folder chosen by lifecycle and player. A load runs the stored
 * checks over the candidate files and notes when an older or damaged one had to be taken, which
 * the next save and the `Take` methods use. A save first lets listeners copy their state into the
 * trees, then writes them. For the city, `CityStartBegins` comes first, then `CityStarted` or
 * `CityStartQuit` settles the outcome.
 */
#include "core/storage/Storage.h"

#include "core/storage/SaveFolder.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Encoding.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"

#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

namespace KestrelEngine {
namespace {

// Counts on `Purchases` being the last lifecycle: one added after it would have no slot, and
// `Cached` would throw for it.
constexpr std::size_t LifecycleCount = std::size_t(StorageLifecycle::Purchases) + 1;

struct Trees {
    std::array<std::unique_ptr<Storage>, LifecycleCount> cache;
    std::string currentPlayer = "Player";
    bool shouldShowDiskFullWarning = false;
    Storage::Saving saving = Storage::Saving::Everything;
    Event<> newGameEvent;
};

std::unique_ptr<Storage>& Cached(StorageLifecycle lifecycle) {
    return Process::State<Trees>().cache.at(std::size_t(lifecycle));
}

/// One folder of its own for every name: never a way out of the root folder, nor anything else that lies in it.
std::string EscapePlayerName(const std::string& player) {
    // Percent encoding puts two hex digits after each "%", so a lone "%" cannot collide with the
    // folder of another name.
    if (player.empty())
        return "%";
    const std::string escaped = Encoding::PercentEncode(player);
    const bool reserved = escaped.starts_with('.') || escaped == Storage::PurchasesFolder ||
                          escaped.starts_with(SaveFolder::DataFilename) || escaped.starts_with("tmp_");
    // Escaping the first character is enough to leave the reserved names: "P" becomes "%50" and
    // ".." becomes "%2E.". A player really called "%50" gets "%2550", so the two stay apart.
    return reserved ? Format("%{0:X2}{1}", int(escaped.front()), escaped.substr(1)) : escaped;
}

std::string FolderOf(StorageLifecycle lifecycle) {
    std::string root = Storage::RootFolder;
    switch (lifecycle) {
    case StorageLifecycle::Player:
        return root + "/" + EscapePlayerName(Storage::CurrentPlayer());
    case StorageLifecycle::Game:
        return FolderOf(StorageLifecycle::Player) + "/" + Storage::GameFolder;
    case StorageLifecycle::Purchases:
        return root + "/" + Storage::PurchasesFolder;
    default:
        return root;
    }
}

/// With one of these damaged the island could never open, and starting it afresh would ruin the city: a backup is
/// better.
constexpr std::array VitalDictionaries = {"GameState", "Timing", "Achievements"};

// A vital key that is missing passes here; what is refused is one that is present with another
// kind of value.
StoredCheck CheckOf(StorageLifecycle lifecycle, const StoredDictionary& root) {
    StoredCheck check = StoredCheck::Run(lifecycle, root);
    if (lifecycle == StorageLifecycle::Game)
        for (const char* key : VitalDictionaries)
            if (const StoredValue* entry = root.Find(key); entry && !entry->Is<StoredDictionary>())
                check.Refuse(root, key, "it holds " + entry->TypeName() + " instead of a dictionary");
    return check;
}

// Tests the outermost exception, then calls itself for each nested cause. An exhausted quota
// counts as a full disk too.
bool ExceptionMeansFullDisk(const std::exception& failure) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure))
        if (system->code().value() == ENOSPC || system->code().value() == EDQUOT)
            return true;
    if (Strings::Contains(Strings::ToLower(failure.what()), "disk full"))
        return true;
    // Returns normally when nothing is nested, which ends the search with false.
    try {
        std::rethrow_if_nested(failure);
        return false;
    } catch (const std::exception& cause) {
        return ExceptionMeansFullDisk(cause);
    }
}

} // namespace

Storage& Storage::Get(StorageLifecycle lifecycle) {
    std::unique_ptr<Storage>& cached = Cached(lifecycle);
    if (!cached) {
        // Cached first: whoever hears the log lines of the load may ask for this very tree.
        cached = std::make_unique<Storage>(lifecycle);
        cached->Load();
    }
    return *cached;
}

Storage* Storage::TryGet(StorageLifecycle lifecycle) {
    // A negative value turns into a huge unsigned one, so this one comparison refuses it as well.
    return std::size_t(lifecycle) < LifecycleCount ? &Get(lifecycle) : nullptr;
}

void Storage::SaveAll(bool) {
    std::vector<Ref<Storage>> loaded;
    // Trees that nobody has asked for are null here and skipped by `Save`, so saving everything
    // loads nothing. `SaveLifecycle` goes through `Get` and does load its tree.
    for (const std::unique_ptr<Storage>& storage : Process::State<Trees>().cache)
        loaded.emplace_back(storage.get());
    Save(loaded);
}

void Storage::SaveLifecycle(StorageLifecycle lifecycle, bool) {
    Save({TryGet(lifecycle)});
}

void Storage::SetSaving(Saving saving) {
    Process::State<Trees>().saving = saving;
}

void Storage::Save(const std::vector<Ref<Storage>>& storages) {
    const Saving saving = Process::State<Trees>().saving;
    const auto written = [saving](const Ref<Storage>& storage) {
        return storage && storage->folder && saving != Saving::Nothing &&
               (saving == Saving::Everything || storage->lifecycle != StorageLifecycle::Game);
    };
    // All listeners run before the first file is written, so state that one of them copies into
    // another tree of the list still gets into that tree's file. The second pass tests each tree
    // again, as a listener may have dropped one.
    for (const Ref<Storage>& storage : storages)
        if (written(storage))
            storage->OnSync();
    for (const Ref<Storage>& storage : storages)
        if (written(storage))
            storage->Write();
}

void Storage::NewGame() {
    const bool deleted = Get(StorageLifecycle::Game).Delete();
    Cached(StorageLifecycle::Game).reset();
    if (!deleted) {
        // What is left must not come back: start without reading it, and put a newer file on top of it at once.
        Cached(StorageLifecycle::Game) = std::make_unique<Storage>(StorageLifecycle::Game);
        // Whatever saves are held for: the city they would keep is gone.
        Get(StorageLifecycle::Game).Write();
    }
    // Raised last, so that a listener asking for the city gets the new tree and not the deleted
    // one.
    NewGameEvent()();
}

Event<>& Storage::NewGameEvent() {
    return Process::State<Trees>().newGameEvent;
}

void Storage::NewSession() {
    Cached(StorageLifecycle::Session).reset();
}

const std::string& Storage::CurrentPlayer() {
    return Process::State<Trees>().currentPlayer;
}

void Storage::ChangePlayer(const std::string& player, bool deleteOld) {
    // Has to come before the name changes: a `Player` tree not yet loaded is built by `Get` for
    // the current name, and would otherwise delete the new player's files.
    if (deleteOld)
        Get(StorageLifecycle::Player).Delete();
    Cached(StorageLifecycle::Player).reset();
    Process::State<Trees>().currentPlayer = player;
}

void Storage::CityStartBegins() {
    // The start reads the city: which file it came from is recorded before.
    Get(StorageLifecycle::Game).folder->CountStartAsFailed();
}

void Storage::CityStarted() {
    if (const std::unique_ptr<Storage>& city = Cached(StorageLifecycle::Game))
        city->folder->MarkOpenedStarted();
}

void Storage::CityStartQuit() {
    if (const std::unique_ptr<Storage>& city = Cached(StorageLifecycle::Game))
        city->folder->TakeBackStart();
}

bool Storage::CityFailedFromEveryFile() {
    const std::unique_ptr<Storage>& city = Cached(StorageLifecycle::Game);
    return city && city->folder->OpenedAFailedFile();
}

bool Storage::CitySaved() {
    const std::unique_ptr<Storage>& city = Cached(StorageLifecycle::Game);
    // `written` starts out false, so a city that was loaded but not yet saved in this run does not
    // count as saved.
    return city && city->written && Process::State<Trees>().saving == Saving::Everything;
}

std::optional<DateTime> Storage::TakeOlderCityOpened() {
    const std::unique_ptr<Storage>& city = Cached(StorageLifecycle::Game);
    return city ? std::exchange(city->olderFileOpened, std::nullopt) : std::nullopt;
}

bool Storage::TakeCityDamaged() {
    const std::unique_ptr<Storage>& city = Cached(StorageLifecycle::Game);
    return city && std::exchange(city->damagedFileKept, false);
}

bool Storage::ShouldShowDiskFullWarning() {
    return Process::State<Trees>().shouldShowDiskFullWarning;
}

void Storage::SetShouldShowDiskFullWarning(bool show) {
    Process::State<Trees>().shouldShowDiskFullWarning = show;
}

bool Storage::VantorVersionIsAtLeast(const std::string& version, int major, int minor, int revision, int patch) {
    const auto groups = Regex(R"(^([0-9]+)\.([0-9]+)\.([0-9]+)(?:(.)([0-9]+))?$)").Match(version);
    if (!groups)
        return true;
    const auto number = [&](std::size_t group) {
        const std::string& digits = groups->at(group);
        // A missing patch counts as 0, and digits too large for an int as the highest number.
        return digits.empty() ? 0 : Strings::TryParseInt(digits).value_or(std::numeric_limits<int>::max());
    };
    // Compared from left to right, without the letter: "5.4.1f2" gives 5, 4, 1, 2, which is at
    // least 5, 4, 0, 9 because the third number decides.
    return std::array{number(1), number(2), number(3), number(5)} >= std::array{major, minor, revision, patch};
}

Storage::Storage(StorageLifecycle lifecycle) : lifecycle(lifecycle) {
    // The path is worked out once, so a `Game` tree kept across `ChangePlayer` stays with the
    // folder of the earlier player.
    if (lifecycle != StorageLifecycle::Session)
        folder = std::make_unique<SaveFolder>(FolderOf(lifecycle));
}

Storage::~Storage() = default;

StoredDictionary Storage::Root() {
    OnSync();
    return root;
}

StoredDictionary Storage::GetDictionary(const std::string& key) {
    if (key.empty())
        return {};
    // `Root` raises `OnSync` first, so a record that a listener adds at this moment is found here.
    if (const std::optional<StoredDictionary> existing = Root().Get(key).TryAs<StoredDictionary>())
        return *existing;
    const StoredDictionary added;
    // A stored null is a missing record, as the readers' checks take it; another kind throws.
    if (const StoredValue* stored = root.Find(key); stored && stored->IsNull())
        root.Set(key, added);
    else
        root.Add(key, added);
    // Shares its entries with the one in the tree, so what the caller fills in is saved.
    return added;
}

DateTime Storage::CreationTimestamp() const {
    return Timestamp(CreationTimestampKey);
}

void Storage::SetCreationTimestamp(DateTime time) {
    root.Set(CreationTimestampKey, time.Ticks());
}

DateTime Storage::UpdateTimestamp() const {
    return Timestamp(UpdateTimestampKey);
}

void Storage::SetUpdateTimestamp(DateTime time) {
    root.Set(UpdateTimestampKey, time.Ticks());
}

std::int64_t Storage::Version() const {
    return root.Get<std::int64_t>(VersionKey, 0);
}

void Storage::SetVersion(std::int64_t version) {
    root.Set(VersionKey, version);
}

DateTime Storage::Timestamp(const std::string& key) const {
    const auto ticks = root.Get<std::int64_t>(key, 0);
    // Ticks outside the range of `DateTime` read as the earliest time. For the creation time this
    // makes the next save start a new file.
    return ticks >= 0 && ticks <= DateTime::MaxTicks ? DateTime(ticks) : DateTime::MinValue();
}

void Storage::Load() {
    if (!folder)
        return;
    // Into the root that is there, in case it was handed out meanwhile.
    const auto check = [this](const StoredDictionary& candidate) { return CheckOf(lifecycle, candidate); };
    for (const auto& [key, value] : folder->Load(check))
        root.Set(key, value);
    // Has to follow the loop above, as the time is read from the entries just copied in.
    if (folder->OpenedAnOlderFile())
        olderFileOpened = UpdateTimestamp();
    writeAboveOpened = folder->OpenedARefusedFile();
    damagedFileKept = folder->OpenedARefusedFile() || folder->OpenedNothing();
}

void Storage::ChooseVersion() {
    const DateTime now = DateTime::UtcNow();
    const std::int64_t highestOnDisk = folder->HighestVersion();
    // The absolute difference also catches a creation time a day or more in the future, as after
    // the clock was set back.
    const bool dayHasPassed = std::abs((now - CreationTimestamp()).Ticks()) >= TimestampGranularity;
    // A higher file is one that the load had to skip. This save must be the next one loaded, so it goes above it.
    const bool aboveOpened = std::exchange(writeAboveOpened, false);
    // With version 7, created two hours ago and 7 the highest on disk, the save stays at 7. With 9
    // on disk it becomes 10.
    if (dayHasPassed || Version() < highestOnDisk || aboveOpened) {
        const std::int64_t highest = std::max(Version(), highestOnDisk);
        // At the largest number the version stays as it is, since adding one would overflow.
        SetVersion(highest < std::numeric_limits<std::int64_t>::max() ? highest + 1 : highest);
        SetCreationTimestamp(now);
    }
    SetUpdateTimestamp(now);
}

void Storage::Write() {
    try {
        // Puts the version and times into the root before it is written, so that the file holds
        // its own.
        ChooseVersion();
        // Cleared first, so that a write that throws leaves it false. Old versions go only after
        // the new file is written, and a failure while deleting them leaves `written` true.
        written = false;
        folder->Write(root, Version());
        written = true;
        folder->DeleteOldVersions();
    } catch (const std::exception& failure) {
        if (ExceptionMeansFullDisk(failure))
            SetShouldShowDiskFullWarning(true);
        Log::Error("Unable to save dictionary to " + folder->RelativeFileName(Version()) + ": " +
                   DescribeFailure(failure));
    }
}

bool Storage::Delete() {
    // `Session` has no files, so nothing can be left of it.
    return !folder || folder->DeleteAll();
}

} // namespace KestrelEngine
