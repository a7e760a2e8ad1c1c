/*
 * Runs Storage against real files and checks which trees are saved, when a new numbered file
 * begins, which files are pruned and which one is loaded next. Most tests write a rising "mark"
 * into the Game tree, save, restart and see which mark comes back. The fixture's clock is moved by
 * hand, so many days of versions take no waiting. Other tests damage files, make writes or
 * deletions fail, or kill a forked child in the middle of its work.
 */
#include "core/storage/Storage.h"

#include "core/storage/ValueWriter.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "support/EngineTest.h"

#include <atomic>
#include <csignal>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace KestrelEngine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr double Day = 86'400;

class StorageTest : public Testing::EngineTest {
protected:
    static StoredDictionary City() { return Storage::Get(StorageLifecycle::Game).Root(); }
    static std::string PathOf(const std::string& name) { return Directories::Current().data + "/Storage/" + name; }
    static std::string CityFile(const std::string& name) { return PathOf("Player/Game/" + name); }
    static std::vector<std::string> CityFiles() { return Files::List(CityFile("")); }

    static void SaveMark(int mark) {
        City().Set("mark", mark);
        Storage::SaveAll();
    }

    // Skipping a full day before each save makes each one start a new file: in an empty folder,
    // SaveDaily(3) leaves Data1 to Data3 with marks 1 to 3. The marks start at 1 again on the next
    // call, whatever the file numbers are.
    void SaveDaily(int days) {
        for (int day = 1; day <= days; ++day) {
            clock->Skip(Day);
            SaveMark(day);
        }
    }

    // A result of 0 means that no mark was loaded, so tests that expect a real mark use other
    // values.
    int MarkAfterRestart() {
        RestartProcess();
        return City().Get("mark", 0);
    }
};

TEST_F(StorageTest, OnlyTreesInUseAreSavedEachInItsFolder) {
    Storage::Get(StorageLifecycle::Session).Root().Set("mark", 1);
    Storage::SaveAll();
    // The Session tree is in use and holds a value, yet saving must not even create the folder,
    // since this tree lives in memory only.
    EXPECT_FALSE(fs::exists(PathOf("")));

    for (const auto lifecycle :
         {StorageLifecycle::Forever, StorageLifecycle::Player, StorageLifecycle::Game, StorageLifecycle::Purchases})
        Storage::SaveLifecycle(lifecycle);
    for (const char* name : {"Data1", "Player/Data1", "Player/Game/Data1", "P/Data1"})
        EXPECT_TRUE(Files::Exists(PathOf(name))) << name;
    EXPECT_THAT(City().Keys(), ElementsAre("~Version~", "~Creation~", "~Update~"));

    Storage::NewSession();
    EXPECT_TRUE(Storage::Get(StorageLifecycle::Session).Root().IsEmpty());
}

TEST_F(StorageTest, AVersionLastsADayInEitherDirection) {
    SaveMark(1);
    clock->Skip(Day - 1);
    SaveMark(2);
    EXPECT_THAT(CityFiles(), ElementsAre("Data1"));
    // One more second makes a full day since Data1 was begun, though only a second since it was
    // last written. The age thus counts from the first save of a version, and mark 3 goes to
    // Data2.
    clock->Skip(1);
    SaveMark(3);
    // A clock set back by a day also counts as a day's distance, so mark 4 gets Data3 and does not
    // overwrite Data2.
    clock->Skip(-Day);
    SaveMark(4);
    EXPECT_THAT(CityFiles(), ElementsAre("Data1", "Data2", "Data3"));
    EXPECT_EQ(MarkAfterRestart(), 4);
}

TEST_F(StorageTest, TheFourteenHighestVersionsAreKeptAndOddNamesGoFirst) {
    // As the only file, Data99x is still loaded and gives -1. Once numbered files exist it ranks
    // below them, so after 20 daily saves it is gone and Data7 to Data20 make up the 14.
    Files::WriteSafely(CityFile("Data99x"), ValueWriter::Encode(StoredDictionary{{"mark", -1}}));
    EXPECT_EQ(City().Get("mark", 0), -1);
    SaveDaily(20);
    EXPECT_GT(TakeLogged("Unable to parse fileVersion of Data99x"), 0);
    EXPECT_EQ(CityFiles().size(), 14u);
    EXPECT_TRUE(Files::Exists(CityFile("Data7")));
    EXPECT_EQ(MarkAfterRestart(), 20);
}

TEST_F(StorageTest, AnUnnumberedFileIsReportedWithItsParseErrorEachTimeTheSortMeetsIt) {
    for (int version = 1; version <= 20; ++version)
        Files::WriteSafely(CityFile("Data" + std::to_string(version)), ValueWriter::Encode(StoredDictionary{}));
    Files::WriteSafely(CityFile("Data99x"), ValueWriter::Encode(StoredDictionary{}));
    City();
    // The first call takes the messages that carry the parse error, so the second counts what is
    // left: one message that names the file without that text.
    EXPECT_GE(TakeLogged("Unable to parse fileVersion of Data99x: Input string was not in a correct format."), 2);
    EXPECT_EQ(TakeLogged("Unable to parse fileVersion of Data99x"), 1);
}

TEST_F(StorageTest, ASaveAfterAFallBackOutranksTheSkippedFiles) {
    SaveDaily(2);
    const Bytes second = *Files::ReadBytes(CityFile("Data2"));
    for (int version = 2; version <= 20; ++version)
        Files::WriteSafely(CityFile("Data" + std::to_string(version)), "{\5");
    // This returns the clock to the moment Data1 was made, so age gives the next save no cause to
    // start a version. The new number has to come from the skipped files.
    clock->Skip(-Day);
    EXPECT_EQ(MarkAfterRestart(), 1);
    EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 19);

    SaveMark(77);
    // As when a file was unreadable only for a while.
    Files::WriteSafely(CityFile("Data20"), second);
    // Data20 is readable again here and holds mark 2. Mark 77 wins only if its file was numbered
    // above 20, although the tree it came from was loaded from Data1.
    EXPECT_EQ(MarkAfterRestart(), 77);
}

TEST_F(StorageTest, ACityWithADamagedVitalEntryFallsBackToItsBackup) {
    SaveMark(1);
    // Each entry gets a different wrong type: a number, a null and an empty list. The file itself
    // decodes, so it is the check of these entries that must reject Data2 and lead back to mark 1
    // in Data1.
    const StoredDictionary damages{{"GameState", 5}, {"Timing", nullptr}, {"Achievements", StoredList()}};
    for (const auto& [key, damage] : damages) {
        Files::WriteSafely(CityFile("Data2"), ValueWriter::Encode(StoredDictionary{{"mark", 2}, {key, damage}}));
        EXPECT_EQ(MarkAfterRestart(), 1) << key;
        EXPECT_EQ(TakeLogged("instead of a dictionary"), 1);
    }
}

TEST_F(StorageTest, AFileTheCityCouldNotStartFromIsPassedOverAndTakesNoWholeFilesPlace) {
    SaveDaily(3);
    // Tried once more after the first failure.
    for (const int mark : {3, 2}) {
        // Each round adds one failed start. After the first, Data3 is tried again and gives mark
        // 3; after the second it is passed over and Data2 gives mark 2.
        RestartProcess();
        // A start that never ends counts as failed.
        Storage::CityStartBegins();
        EXPECT_EQ(MarkAfterRestart(), mark);
    }
    EXPECT_EQ(TakeLogged("the island failed to start from it"), 1);
    Storage::CityStarted();
    const Bytes failed = *Files::ReadBytes(CityFile("Data3"));

    const auto saveFiles = [] {
        std::vector<std::string> names = CityFiles();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("Data"); });
        return names.size();
    };
    // The new saves become Data4 to Data15, numbered past the failed Data3. That makes 14 usable
    // files plus Data3, 15 in all, so Data1 still stays.
    SaveDaily(12);
    EXPECT_EQ(saveFiles(), 15u);
    EXPECT_TRUE(Files::Exists(CityFile("Data1")));
    // Data16 is one usable file too many, and Data1 goes. Data3 takes up none of the 14 places and
    // is neither pruned nor rewritten.
    SaveDaily(1);
    EXPECT_EQ(saveFiles(), 15u);
    EXPECT_FALSE(Files::Exists(CityFile("Data1")));
    EXPECT_EQ(*Files::ReadBytes(CityFile("Data3")), failed);
    EXPECT_EQ(MarkAfterRestart(), 1);
    EXPECT_EQ(Storage::Get(StorageLifecycle::Game).Version(), 16);
}

TEST_F(StorageTest, ACityWithNoOtherFileIsLoadedAgainRatherThanStartedAfresh) {
    SaveMark(1);
    for (int start = 0; start < 3; ++start) {
        RestartProcess();
        // A start that never ends counts as failed.
        Storage::CityStartBegins();
        EXPECT_EQ(MarkAfterRestart(), 1);
    }
    // Passed over from the second failure on, and loaded all the same.
    EXPECT_EQ(TakeLogged("the island failed to start from it"), 3);
}

TEST_F(StorageTest, AWriteThatBreaksOffLeavesThePreviousFile) {
    SaveMark(1);
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    const rlimit tenBytes{10, usual.rlim_max};
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the save can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tenBytes), 0);
    SaveMark(2);
    // The limit holds for every file this process writes, so it is lifted before the checks. Only
    // the soft limit was lowered, which is why it can be raised again without privileges.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(TakeLogged("Unable to save dictionary to"), 1);
    EXPECT_THAT(CityFiles(), ElementsAre("Data1"));
    EXPECT_EQ(MarkAfterRestart(), 1);
}

// Stands in for a full disk: the error is thrown while the tree is being turned into stored
// values, and its code ENOSPC is what the disk-full warning is expected to follow from.
struct Unwritable : IStorable {
    void FromStorage(const StoredDictionary&) override {}
    StoredDictionary ToStorage() const override { throw std::system_error(ENOSPC, std::generic_category()); }
};

TEST_F(StorageTest, AFailedSaveLosesNoFileAndSparesTheOtherTrees) {
    SaveDaily(14);
    EXPECT_TRUE(Storage::CitySaved());
    // The folder is now at its limit of 14 files. Pruning before the new file is complete would
    // lose Data1 and show up in the comparison below.
    const auto before = CityFiles();
    // Brings a second tree into use, so that there is one that must still be saved when the Game
    // tree fails.
    Storage::Get(StorageLifecycle::Purchases);
    City().Set("bad", Unwritable());
    SaveDaily(1);

    EXPECT_EQ(TakeLogged("Unable to save dictionary to Storage/Player/Game/Data15"), 1);
    // What the game tells the player as it ends then.
    EXPECT_FALSE(Storage::CitySaved());
    EXPECT_TRUE(Storage::ShouldShowDiskFullWarning());
    EXPECT_EQ(CityFiles(), before);
    EXPECT_TRUE(Files::Exists(PathOf("P/Data1")));
    EXPECT_EQ(MarkAfterRestart(), 14);
}

TEST_F(StorageTest, DamagedBookkeepingDoesNotStopSaves) {
    SaveDaily(3);
    // The last value is the largest of its type, where counting one further would overflow; the
    // others are a text, a small number and a negative one.
    const StoredValue damages[] = {"text", 7, std::int64_t(-5), std::numeric_limits<std::int64_t>::max()};
    // Marks from 101 on cannot be mistaken for the 1 to 3 that SaveDaily left in older files.
    int mark = 100;
    for (const StoredValue& damage : damages) {
        for (const char* key : {Storage::CreationTimestampKey, Storage::VersionKey}) {
            City().Set(key, damage);
            SaveMark(++mark);
            EXPECT_EQ(MarkAfterRestart(), mark);
        }
    }
}

TEST_F(StorageTest, ANewGameDeletesTheCityAlone) {
    // The Game folder lies inside the Player folder, so deleting the city must not reach the files
    // one level up.
    Storage::Get(StorageLifecycle::Player).Root().Set("mark", 5);
    SaveDaily(2);
    bool announced = false;
    Storage::NewGameEvent().Add([&] { announced = true; });
    Storage::NewGame();
    EXPECT_TRUE(announced);
    EXPECT_TRUE(City().IsEmpty());
    EXPECT_EQ(MarkAfterRestart(), 0);
    EXPECT_EQ(Storage::Get(StorageLifecycle::Player).Root().Get("mark", 0), 5);
}

/// File permissions do not bind the superuser, so a test run as one lays down its capabilities for the call.
void WithoutPrivileges(void (*work)()) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> held{};
    ASSERT_EQ(syscall(SYS_capget, &header, held.data()), 0);
    auto reduced = held;
    // Only the effective set is cleared. The permitted set stays, and that is what allows the last
    // call to raise the capabilities again.
    reduced[0].effective = 0;
    ASSERT_EQ(syscall(SYS_capset, &header, reduced.data()), 0);
    work();
    ASSERT_EQ(syscall(SYS_capset, &header, held.data()), 0);
}

TEST_F(StorageTest, ACityThatCouldNotBeDeletedDoesNotComeBack) {
    for (const bool fileIsWritable : {true, false}) {
        SaveMark(1);
        for (const std::string& name : CityFiles())
            fs::permissions(CityFile(name), fs::perms(fileIsWritable ? 0666 : 0444));
        // Deleting a file needs write permission on its folder, not on the file. With writable
        // files the old city can still be overwritten in place; with 0444 even that fails, and it
        // stays on disk until a later save.
        fs::permissions(CityFile(""), fs::perms(0555));
        WithoutPrivileges(Storage::NewGame);
        fs::permissions(CityFile(""), fs::perms(0755));

        EXPECT_GT(TakeLogged("Unable to delete dictionary at"), 0);
        EXPECT_FALSE(City().Contains("mark"));
        // With nothing writable at all, the first save that works has to bury it.
        if (!fileIsWritable)
            Storage::SaveAll();
        EXPECT_EQ(MarkAfterRestart(), 0);
    }
    TakeLogged("Unable to");
}

TEST_F(StorageTest, APlayerNameCannotSteerTheFolder) {
    // Unescaped, "P" would share the Purchases folder and "Data1" would clash with the file of the
    // Forever tree. Escaping the first character is enough for these, and an empty name becomes a
    // lone percent sign.
    const std::pair<const char*, const char*> cases[] = {{"..", "%2E."},       {".", "%2E"}, {"P", "%50"},
                                                         {"../x", "%2E.%2Fx"}, {"", "%"},    {"Data1", "%44ata1"},
                                                         {"Al", "Al"}};
    for (const auto& [player, folderName] : cases) {
        Storage::ChangePlayer(player, false);
        Storage::SaveLifecycle(StorageLifecycle::Player);
        EXPECT_TRUE(Files::Exists(PathOf(folderName) + "/Data1")) << player;
    }
}

TEST_F(StorageTest, VersionTextsCompareByTheirNumbers) {
    // The threshold is 5.4.1f2. 5.10.0 passes because 10 is above 4, though it sorts lower as
    // text; 5.4.1 without a suffix ranks below f2, and a text without numbers counts as new
    // enough.
    const std::pair<const char*, bool> cases[] = {{"5.4.1f2", true}, {"5.4.1f1", false}, {"5.4.1", false},
                                                  {"5.10.0", true},  {"4.9.9p9", false}, {"beta", true}};
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(Storage::VantorVersionIsAtLeast(version, 5, 4, 1, 2), expected) << version;
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesAWholeRecentTree) {
    constexpr int Kills = 100;
    constexpr int Tiles = 300;
    using Counter = std::atomic<int>;
    // A shared mapping is needed because fork gives the child its own copy of ordinary memory, and
    // the parent would never see its counter move.
    void* shared = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Counter& lastFinished = *std::construct_at(static_cast<Counter*>(shared), 0);

    const auto saveNext = [&] {
        const int mark = City().Get("mark", 0) + 1;
        for (int tile = 0; tile < Tiles; ++tile)
            City().Set("Tile" + std::to_string(tile), mark);
        // Every other save starts a version and prunes one.
        clock->Skip(Day / 2);
        SaveMark(mark);
        lastFinished = mark;
    };

    for (int round = 0; round < Kills; ++round) {
        const int before = lastFinished;
        // Each child inherits the tree that the parent last reloaded, so the marks go on rising
        // from round to round.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(10); // so that it cannot outlive a test that was itself killed
            for (;;)
                saveNext();
        }
        // Waits until the child has finished a save in this round, or has ended. The random pause
        // of up to 8 milliseconds then puts the kill at a different point of a later save.
        while (lastFinished == before && waitpid(child, nullptr, WNOHANG) == 0)
            usleep(100);
        usleep(Random::Range(0, 8000));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        waitpid(child, nullptr, 0);

        const int mark = MarkAfterRestart();
        // The difference is 1 when the kill falls after the new file is in place but before the
        // counter is set. The tiles must all equal the mark, which rules out a tree mixed from two
        // saves.
        ASSERT_THAT(mark - lastFinished, testing::AnyOf(0, 1));
        for (int tile = 0; tile < Tiles; ++tile)
            ASSERT_EQ(City().Get("Tile" + std::to_string(tile), 0), mark);
    }
    // What the kills left in mid-write goes with the next save.
    saveNext();
    for (const std::string& name : CityFiles())
        EXPECT_TRUE(name.starts_with("Data")) << name;
    munmap(shared, sizeof(Counter));
}

} // namespace
} // namespace KestrelEngine
