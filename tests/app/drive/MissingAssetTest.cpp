/*
 * Runs the game on a private copy of its assets, takes files away before or during play, and
 * checks that the error names the file and that no city gets saved.
 */
#include "core/storage/Storage.h"
#include "engine/base/Directories.h"
#include "support/drive/GameTest.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// The game on a copy of its assets.
class MissingAssetTest : public Testing::GameTest {
protected:
    // Members are initialised before this body runs, so assets already has its path, and saves was
    // read before the copy is installed.
    MissingAssetTest() {
        Directories directories = Directories::Current();
        fs::copy(directories.assets, assets, fs::copy_options::recursive);
        directories.assets = assets;
        Directories::Install(directories);
    }

    const fs::path assets = folder.Path() / "assets";
    const fs::path saves = fs::path(Directories::Current().data) / "Storage";
};

TEST_F(MissingAssetTest, TheGameNamesItAndStopsBeforeItSavesAnything) {
    for (const char* name : {"Localization.csv", "catalogue.json", "island/cells.txt", "island/field.png",
                             "atlases/ways.json", "atlases/ways-0.png", "sounds/click.ogg"}) {
        // Moved aside and put back afterwards, so just one file is missing at each start.
        fs::rename(assets / name, assets / "aside");
        EXPECT_THAT([this] { game->Host(); }, ThrowsMessage<StartupError>(HasSubstr(name)));
        fs::rename(assets / "aside", assets / name);
    }
    EXPECT_FALSE(fs::exists(saves));
}

TEST_F(MissingAssetTest, OneThatVanishesWhileTheGameRunsEndsItWithoutAHalfBuiltCityBeingSaved) {
    // Startup has to be over before the file goes, so that the failure falls on entering the
    // island.
    game->WaitUntilTappable("PlayButton");
    fs::remove(assets / "island/cells.txt");
    EXPECT_THAT([this] { StartOnIsland(); }, ThrowsMessage<StartupError>(HasSubstr("island/cells.txt")));

    Kill();
    EXPECT_FALSE(KestrelEngine::Storage::Get(KestrelEngine::StorageLifecycle::Game).Root().Contains("Timing"));
}

} // namespace
} // namespace Vantor
