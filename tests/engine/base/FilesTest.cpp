/*
 * Runs the engine's file-backed services against a folder that belongs to the test: atomic writes,
 * preferences, settings, resources, the instance lock, the log and the hand-over of addresses to
 * the browser. Most tests write a file under `folder`, ask a service about it and compare the
 * answer. `RestartProcess` stands between writing and reading where a value has to come back from
 * disk and not from memory. The settings and resource tests call `UseOwnAssets` before they write,
 * so that the engine reads the assets they put there.
 */
#include "engine/base/Files.h"

#include "engine/base/Browser.h"
#include "engine/base/Directories.h"
#include "engine/base/InstanceLock.h"
#include "engine/base/LogFile.h"
#include "engine/base/Preferences.h"
#include "engine/base/Resources.h"
#include "engine/base/Settings.h"
#include "engine/base/StartupError.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Vantor;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class FilesTest : public Testing::EngineTest {
protected:
    std::string Path(const std::string& name) const { return folder.Path() / name; }

    // Replaces the assets directory alone. The rest are copied from the current set, so
    // `config/settings.json` is still read from the test's folder.
    void UseOwnAssets() {
        Directories directories = Directories::Current();
        directories.assets = Path("assets");
        Directories::Install(directories);
    }
};

TEST_F(FilesTest, AFailedWriteLeavesTheOldFile) {
    Files::WriteSafely(Path("new/file"), "old");
    // A directory with something in it now takes the name `tmp_file`, and that is what makes the
    // next write to `new/file` fail. The test depends on this name: if `WriteSafely` went through
    // another one, nothing would throw.
    Files::WriteSafely(Path("new/tmp_file/obstacle"), "");
    EXPECT_THROW(Files::WriteSafely(Path("new/file"), "new"), std::system_error);
    EXPECT_EQ(Files::ReadText(Path("new/file")), "old");
    // Reading a directory gives an empty result, not an exception.
    EXPECT_FALSE(Files::ReadText(Path("new")));
}

TEST_F(FilesTest, PreferencesOutliveTheProcessAndADamagedFileIsIgnored) {
    Preferences::SetString("Language", "中文");
    Preferences::SetInt("Count", 3);
    Preferences::SetInt("Gone", 1);
    Preferences::DeleteKey("Gone");
    RestartProcess();
    EXPECT_EQ(Preferences::GetString("Language"), "中文");
    EXPECT_EQ(Preferences::GetInt("Count"), 3);
    // The key exists but holds text, so the caller's default comes back.
    EXPECT_EQ(Preferences::GetInt("Language", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("Gone"));

    // JSON cut off after the colon. `Count` was 3 before this, so its absence shows that the
    // damaged file counts as empty.
    Files::WriteSafely(Path("data/preferences.json"), "{\"Count\":");
    RestartProcess();
    EXPECT_FALSE(Preferences::HasKey("Count"));
}

TEST_F(FilesTest, UserSettingsOverrideKeyByKeyAndMistakesNameTheirCause) {
    UseOwnAssets();
    EXPECT_THAT(Settings::Load, ThrowsMessage<StartupError>(HasSubstr("assets/settings.json")));
    Files::WriteSafely(Path("assets/settings.json"), R"({"url": "a", "window": {"width": 1, "height": 2}})");
    // Gives the width only. The height of 2 still comes from the assets, so the merge goes into
    // nested objects and does not replace `window` whole.
    Files::WriteSafely(Path("config/settings.json"), R"({"window": {"width": 5}})");
    EXPECT_EQ(Settings::GetInt("window.width"), 5);
    EXPECT_EQ(Settings::GetInt("window.height"), 2);
    EXPECT_EQ(Settings::GetString("url"), "a");

    const std::pair<const char*, const char*> mistakes[] = {
        {"{\n\"url\": }", "config/settings.json: parse error at line 2"},
        {R"({"window": {"width": "wide"}})", "\"window.width\" must be a number"},
        {"[]", "expected an object"},
    };
    for (const auto& [text, cause] : mistakes) {
        Files::WriteSafely(Path("config/settings.json"), text);
        EXPECT_THAT(Settings::Load, ThrowsMessage<StartupError>(HasSubstr(cause)));
    }
}

TEST_F(FilesTest, ResourcesAreFoundWithoutExtensionButNeverOutsideTheAssets) {
    UseOwnAssets();
    // The first three bytes are a UTF-8 byte order mark, which `LoadText` leaves out of its
    // result.
    Files::WriteSafely(Path("assets/texts/lines.txt"), "\xef\xbb\xbfhello");
    Files::WriteSafely(Path("secret.txt"), "secret");
    EXPECT_EQ(Resources::LoadText("texts/lines"), "hello");
    EXPECT_EQ(Resources::List("texts", ".txt"), std::vector<std::string>{"texts/lines.txt"});
    // The file exists at both of the paths tried here, so an empty result means the path was
    // refused, not that nothing was found.
    EXPECT_FALSE(Resources::LoadText("../secret"));
    EXPECT_FALSE(Resources::LoadText(Path("secret.txt")));
}

TEST_F(FilesTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    {
        // The lock lasts as long as this object; the end of the block releases it, which the check
        // after it relies on.
        const InstanceLock first(Path("data"));
        EXPECT_THROW(InstanceLock{Path("data")}, StartupError);
    }
    EXPECT_NO_THROW(InstanceLock{Path("data")});
}

TEST_F(FilesTest, TheLogFileStaysBoundedAcrossRunsAndKeepsTheLatestLines) {
    // Each pass opens and closes the log as one run would. Fifty lines of 12 or more bytes come to
    // at least 600, three times the limit of 200, so old lines have to go.
    for (int run = 0; run < 50; ++run) {
        const LogFile log(Path("logs/game.log"), 200);
        Log::Info("run " + std::to_string(run));
    }
    EXPECT_THAT(*Files::ReadText(Path("logs/game.log")), testing::EndsWith("info: run 49\n"));
    EXPECT_EQ(Files::List(Path("logs")).size(), 2u);
    for (const std::string& name : Files::List(Path("logs")))
        EXPECT_LE(Files::ReadText(Path("logs/" + name))->size(), 200u);
}

TEST_F(FilesTest, OnlyWebAndMailAddressesReachTheBrowser) {
    const std::vector<std::string> good = {"https://example.com/a?b=$(c)", "HTTP://example.com",
                                           "mailto:a@example.com"};
    for (const std::string& address : good)
        EXPECT_TRUE(Browser::Open(address));
    for (const char* address :
         {"", "/terms", "file:///etc/passwd", "--help", "https:///x", "https://a\nb", "market://x"})
        EXPECT_FALSE(Browser::Open(address)) << address;
    // Compares the whole list, so it also shows that no refused address was passed on and that the
    // good ones arrived unaltered, `$(c)` included.
    EXPECT_EQ(openedAddresses, good);
}

} // namespace
