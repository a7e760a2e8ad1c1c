#pragma once

#include "core/storage/StorageLifecycle.h"
#include "core/storage/StoredContainers.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

#include <optional>

namespace KestrelEngine {

class SaveFolder;

/// One tree of persistent state for each lifecycle: loaded from its newest readable save file at first use, changed in
/// place by its users, and written only when somebody saves. See docs/save-format.md.
///
///     StoredDictionary record = Storage::Get(StorageLifecycle::Game).GetDictionary("SaleManager");
class Storage : public Trackable {
public:
    static constexpr char RootFolder[] = "Storage";
    static constexpr char GameFolder[] = "Game";
    static constexpr char PurchasesFolder[] = "P";
    static constexpr char CreationTimestampKey[] = "~Creation~";
    static constexpr char UpdateTimestampKey[] = "~Update~";
    static constexpr char VersionKey[] = "~Version~";
    /// The age in ticks, one day, at which a save starts a new file.
    static constexpr std::int64_t TimestampGranularity = 864'000'000'000;

    /// Which trees a save writes.
    enum class Saving {
        Everything,
        /// While the island loads: a city that cannot be played must not be written over its backups.
        AllButTheCity,
        /// For the rest of a start whose island failed to load.
        Nothing,
    };
    static void SetSaving(Saving saving);

    /// The tree lasts until `NewGame`, `NewSession` or `ChangePlayer` drops it; keep it in a `Ref`.
    static Storage& Get(StorageLifecycle lifecycle);
    /// Null for a value that is no lifecycle.
    static Storage* TryGet(StorageLifecycle lifecycle);

    /// Writes every tree loaded so far, except `Session`. A failure is logged and leaves the previous file whole.
    static void SaveAll(bool obsolete = false);
    static void SaveLifecycle(StorageLifecycle lifecycle, bool obsolete = false);

    /// Deletes the city's files and drops its tree.
    static void NewGame();
    static Event<>& NewGameEvent();
    static void NewSession();

    static const std::string& CurrentPlayer();
    /// Drops the `Player` tree; a loaded `Game` tree is kept.
    static void ChangePlayer(const std::string& player, bool deleteOld);

    /// The island begins to start from the city as it was loaded: counted as a failed start of its file until the
    /// start is over, so that one that never ends well (an exception, a crash, a kill) stays counted. A second failure
    /// passes over the file, and the next start opens an older one. See `SaveFolder::CountStartAsFailed`.
    static void CityStartBegins();
    /// The island started from the city as it was loaded. See `SaveFolder::MarkOpenedStarted`.
    static void CityStarted();
    /// The game quit normally while the island started: nothing counts. See `SaveFolder::TakeBackStart`.
    static void CityStartQuit();
    /// Whether the island failed to start from every file that the city could fall back to, so that the best of them
    /// was loaded again. Its files are all kept.
    static bool CityFailedFromEveryFile();
    /// Whether the city is saved as it stands: saves of it are not held back, and the last one wrote it.
    static bool CitySaved();
    /// When the city was loaded from an older file than the newest, because the newer could not be used: when that
    /// file was last saved. Given once.
    static std::optional<DateTime> TakeOlderCityOpened();
    /// Whether no whole city was left: the city was loaded without what could not be read of it, or, with nothing
    /// readable, started anew. Its files stay as they are. Given once.
    static bool TakeCityDamaged();

    static bool ShouldShowDiskFullWarning();
    static void SetShouldShowDiskFullWarning(bool show);

    /// For texts such as "5.4.1f2". One of another form counts as new enough.
    static bool VantorVersionIsAtLeast(const std::string& version, int major, int minor, int revision, int patch);

    /// An empty tree that is not the lifecycle's own: use `Get`.
    explicit Storage(StorageLifecycle lifecycle);
    ~Storage() override;

    StorageLifecycle Lifecycle() const { return lifecycle; }

    /// The live root, after `OnSync`.
    StoredDictionary Root();
    /// The live dictionary under a root key, created when missing or null. Throws when the key holds something else. An
    /// empty key gives one that is stored nowhere.
    StoredDictionary GetDictionary(const std::string& key);

    DateTime CreationTimestamp() const;
    void SetCreationTimestamp(DateTime time);
    DateTime UpdateTimestamp() const;
    void SetUpdateTimestamp(DateTime time);
    std::int64_t Version() const;
    void SetVersion(std::int64_t version);

    /// Before every read and save, so that holders of state in fields can copy it into the tree.
    Event<> OnSync;

private:
    static void Save(const std::vector<Ref<Storage>>& storages);

    void Load();
    void ChooseVersion();
    void Write();
    /// False when a file is left.
    bool Delete();
    DateTime Timestamp(const std::string& key) const;

    StorageLifecycle lifecycle;
    std::unique_ptr<SaveFolder> folder; // none for `Session`
    StoredDictionary root;
    std::optional<DateTime> olderFileOpened;
    bool damagedFileKept = false;
    /// The last `Write` succeeded.
    bool written = false;
    /// The load took a file without what was refused in it: the next save goes above that file, which stays as it was.
    bool writeAboveOpened = false;
};

} // namespace KestrelEngine
