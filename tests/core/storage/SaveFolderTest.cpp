#include "core/storage/SaveFolder.h"

#include "core/storage/StoredCheck.h"
#include "core/storage/ValueWriter.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

#include <map>
#include <sstream>
#include <vector>

namespace KestrelEngine {
namespace {

/// Every key a file holds stays in the later ones, but for "bad", which is refused; "kept" is always written.
StoredCheck Check(const StoredDictionary& root) {
    StoredCheck check;
    for (const auto& [key, value] : root)
        if (key != "bad" && key != "kept")
            check.Member(key);
    if (root.Contains("bad"))
        check.Refuse(root, "bad", "it is bad");
    check.Always(root, "kept", "kept");
    return check;
}

using SaveFolderTest = Testing::EngineTest;

TEST_F(SaveFolderTest, ALaterFileIsHeldToTheFileTheGameTookWhenTheOnesBetweenWerePassedOver) {
    struct Case {
        const char* what;
        /// Oldest first, from Data1.
        std::vector<StoredDictionary> files;
        const char* opened;
    };
    // Each later file was written from the whole Data1, so it lacks what only the files passed over held.
    const std::vector<Case> cases = {
        {"a refused file",
         {{{"kept", 1}, {"day1", 1}},
          {{"kept", 1}, {"day1", 1}, {"day2", 1}, {"bad", 1}},
          {{"kept", 1}, {"day1", 1}, {"day3", 1}}},
         "Data3"},
        {"a file that lost a key",
         {{{"kept", 1}, {"day1", 1}}, {{"day1", 1}, {"day2", 1}}, {{"kept", 1}, {"day1", 1}, {"day3", 1}}},
         "Data3"},
        {"two such files",
         {{{"kept", 1}, {"day1", 1}},
          {{"day1", 1}, {"day2", 1}},
          {{"kept", 1}, {"day1", 1}, {"day2", 1}, {"day3", 1}, {"bad", 1}},
          {{"kept", 1}, {"day1", 1}, {"day4", 1}}},
         "Data4"},
        {"a refused file, with the later one lacking what the whole one holds",
         {{{"kept", 1}, {"day1", 1}}, {{"kept", 1}, {"day1", 1}, {"day2", 1}, {"bad", 1}}, {{"day1", 1}, {"day3", 1}}},
         "Data1"},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string folderName = "Saves" + std::to_string(index);
        for (std::size_t version = 0; version < cases[index].files.size(); ++version)
            Files::WriteSafely(Directories::Current().data + "/" + folderName + "/Data" + std::to_string(version + 1),
                               ValueWriter::Encode(cases[index].files[version]));
        SaveFolder folder(folderName);
        folder.Load(&Check);
        EXPECT_EQ(folder.OpenedName(), cases[index].opened) << cases[index].what;
        TakeLogged("Unable to load dictionary to");
    }
}

TEST_F(SaveFolderTest, AFolderThatCannotBeListedCountsAsACityThatCouldNotBeRead) {
    SaveFolder missing("Missing");
    EXPECT_TRUE(missing.Load(&Check).IsEmpty());
    EXPECT_FALSE(missing.OpenedNothing());

    // Not a folder: listing it fails as for one that may not be read.
    Files::WriteSafely(Directories::Current().data + "/Unlisted", "");
    SaveFolder unlisted("Unlisted");
    EXPECT_TRUE(unlisted.Load(&Check).IsEmpty());
    EXPECT_TRUE(unlisted.OpenedNothing());
    EXPECT_EQ(TakeLogged("Unable to get files from"), 1);
}

/// Each start loads the folder afresh, as a new process does, and ends in one way: `Died` also stands for an exception,
/// which leaves the failure counted as a kill does.
enum class End { Died, Started, Quit };

std::string FolderPath(const std::string& folder) {
    return Directories::Current().data + "/" + folder;
}

/// The verdicts of the list beside the files, by file name.
std::map<std::string, std::string> Verdicts(const std::string& folder) {
    std::map<std::string, std::string> verdicts;
    std::istringstream lines(
        Files::ReadText(FolderPath(folder) + "/" + std::string(SaveFolder::DamagedListFilename)).value_or(""));
    for (std::string verdict, digest, name; lines >> verdict >> digest >> name;)
        verdicts[name] = verdict;
    return verdicts;
}

/// Whole files, each holding all that the one before holds.
void WriteVersions(const std::string& folder, int count) {
    StoredDictionary root{{"kept", 1}};
    for (int version = 1; version <= count; ++version) {
        root.Set("day" + std::to_string(version), 1);
        Files::WriteSafely(FolderPath(folder) + "/Data" + std::to_string(version), ValueWriter::Encode(root));
    }
}

/// The file that each start took, and whether it was taken as the last one left of those that failed.
std::vector<std::string> Starts(const std::string& folder, const std::vector<End>& ends,
                                bool* lastOpenedFailed = nullptr) {
    std::vector<std::string> opened;
    for (const End end : ends) {
        SaveFolder files(folder);
        files.Load(&Check);
        opened.push_back(files.OpenedName());
        if (lastOpenedFailed)
            *lastOpenedFailed = files.OpenedAFailedFile();
        files.CountStartAsFailed();
        if (end == End::Started)
            files.MarkOpenedStarted();
        else if (end == End::Quit)
            files.TakeBackStart();
    }
    return opened;
}

TEST_F(SaveFolderTest, EachWayAStartEndsMovesItsFilesAlongTheTable) {
    constexpr End D = End::Died;
    constexpr End S = End::Started;
    constexpr End Q = End::Quit;
    struct Case {
        const char* what;
        int files;
        std::vector<End> ends;
        /// By the start, and the one after the last.
        std::vector<std::string> opened;
        std::map<std::string, std::string> verdicts;
        /// The one after the last was taken again, as the best of the files that failed.
        bool lastLeft = false;
    };
    const std::vector<Case> cases = {
        {"a start that dies counts, and is forgiven once", 3, {D, S}, {"Data3", "Data3", "Data3"}, {}},
        {"two that die pass the file over, and a start from the older one passes it over for good",
         3,
         {D, D, S},
         {"Data3", "Data3", "Data2", "Data2"},
         {{"Data3", "damaged"}}},
        {"a quit counts nothing", 3, {Q, Q, Q}, {"Data3", "Data3", "Data3", "Data3"}, {}},
        {"a quit takes back its own start only",
         3,
         {D, Q, D},
         {"Data3", "Data3", "Data3", "Data2"},
         {{"Data3", "suspect"}}},
        {"a quit from the older file leaves the newer passed over",
         3,
         {D, D, Q},
         {"Data3", "Data3", "Data2", "Data2"},
         {{"Data3", "suspect"}}},
        {"the older file failing once takes the newer back, which then fails again and is passed over again",
         3,
         {D, D, D, D, S},
         {"Data3", "Data3", "Data2", "Data3", "Data2", "Data2"},
         {{"Data3", "damaged"}}},
        {"a fault at every start ends on the newest, which then starts, and forgives the older one a failure",
         3,
         {D, D, D, D, D, D, D, S},
         {"Data3", "Data3", "Data2", "Data3", "Data2", "Data3", "Data3", "Data3", "Data3"},
         {{"Data2", "failed"}}},
        {"after which a fault in the newest falls back to the older one again",
         3,
         {D, D, D, D, D, D, D, S, D, D},
         {"Data3", "Data3", "Data2", "Data3", "Data2", "Data3", "Data3", "Data3", "Data3", "Data3", "Data2"},
         {{"Data2", "failed"}, {"Data3", "suspect"}}},
        {"and fails on it without end",
         3,
         {D, D, D, D, D, D, D, D},
         {"Data3", "Data3", "Data2", "Data3", "Data2", "Data3", "Data3", "Data3", "Data3"},
         {{"Data2", "suspect"}, {"Data3", "suspect"}},
         true},
        {"with no file left the suspect is taken before the damaged one",
         2,
         {D, D, S, D, D, D},
         {"Data2", "Data2", "Data1", "Data1", "Data1", "Data1", "Data1"},
         {{"Data1", "suspect"}, {"Data2", "damaged"}},
         true},
        {"an only file is taken again",
         1,
         {D, D, D},
         {"Data1", "Data1", "Data1", "Data1"},
         {{"Data1", "suspect"}},
         true},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& test = cases[index];
        const std::string folder = "Case" + std::to_string(index);
        WriteVersions(folder, test.files);
        std::vector<std::string> opened = Starts(folder, test.ends);
        bool lastLeft = false;
        opened.push_back(Starts(folder, {Q}, &lastLeft).front());
        EXPECT_EQ(opened, test.opened) << test.what;
        EXPECT_EQ(Verdicts(folder), test.verdicts) << test.what;
        EXPECT_EQ(lastLeft, test.lastLeft) << test.what;
    }
    TakeLogged("Unable to load dictionary to");
}

/// After a return to the loading screen the island starts again in the same run, from the city as it was last saved:
/// as the next run would load it.
TEST_F(SaveFolderTest, ALaterStartInTheSameRunCountsAgainstTheFileLastWritten) {
    // Saved over the day's file, and above it on a later day.
    for (const std::int64_t version : {3, 4}) {
        const std::string folder = "Saves" + std::to_string(version);
        const std::string written = "Data" + std::to_string(version);
        WriteVersions(folder, 3);
        {
            SaveFolder files(folder);
            files.Load(&Check);
            files.CountStartAsFailed();
            files.MarkOpenedStarted();
            files.Write({{"kept", 1}, {"day1", 1}, {"day2", 1}, {"day3", 1}, {"day5", 1}}, version);
            // The start after the return dies.
            files.CountStartAsFailed();
        }
        EXPECT_EQ(Verdicts(folder), (std::map<std::string, std::string>{{written, "failed"}})) << written;
        EXPECT_EQ(Starts(folder, {End::Died, End::Quit}),
                  (std::vector<std::string>{written, "Data" + std::to_string(version - 1)}))
            << written;
    }

    // Once a start from the last file left has gone well, the city has started from a file.
    WriteVersions("Only", 1);
    Starts("Only", {End::Died, End::Died});
    SaveFolder only("Only");
    only.Load(&Check);
    EXPECT_TRUE(only.OpenedAFailedFile());
    only.CountStartAsFailed();
    only.MarkOpenedStarted();
    EXPECT_FALSE(only.OpenedAFailedFile());
    TakeLogged("Unable to load dictionary to");
}

TEST_F(SaveFolderTest, TheListAnOlderBuildWroteReadsOnAndAFolderWithoutFailuresHasNone) {
    WriteVersions("Saves", 2);
    Starts("Saves", {End::Died});
    const std::string list = FolderPath("Saves") + "/" + std::string(SaveFolder::DamagedListFilename);
    std::string text = *Files::ReadText(list);
    ASSERT_TRUE(text.starts_with("failed "));
    // Taken back once the older file failed too, by an older build: a first failure.
    text.replace(0, 6, "acquitted");
    Files::WriteSafely(list, text + "unknown 1 Data1\n");
    EXPECT_EQ(Starts("Saves", {End::Died, End::Quit}), (std::vector<std::string>{"Data2", "Data1"}));
    EXPECT_EQ(Verdicts("Saves"), (std::map<std::string, std::string>{{"Data2", "suspect"}}));

    Starts("Saves", {End::Started});
    EXPECT_EQ(Verdicts("Saves"), (std::map<std::string, std::string>{{"Data2", "damaged"}}));
    WriteVersions("Clean", 2);
    Starts("Clean", {End::Died, End::Started, End::Quit});
    EXPECT_FALSE(Files::Exists(FolderPath("Clean") + "/" + std::string(SaveFolder::DamagedListFilename)));
    TakeLogged("Unable to load dictionary to");
}

} // namespace
} // namespace KestrelEngine
