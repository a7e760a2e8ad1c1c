#include "core/storage/SaveFolder.h"

#include "core/storage/StoredCheck.h"
#include "core/storage/ValueWriter.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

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

} // namespace
} // namespace KestrelEngine
