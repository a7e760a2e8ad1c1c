/*
 * Checks the choice of settings by country and platform, the record of the version first
 * installed, the fallback for the game's version and the parsing of property text. The settings
 * come from a JSON file that the test writes into its own assets folder, and the country from a
 * game interface bound in the ServiceLocator. The version tests depend on the order of the
 * Initialise calls and on a restart in between.
 */
#include "core/interfaces/IGameInterface.h"
#include "core/services/ServiceLocator.h"
#include "core/settings/InstallVersion.h"
#include "core/settings/NativeGameVersion.h"
#include "core/settings/Parser.h"
#include "core/settings/SettingsObject.h"
#include "core/storage/Storage.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

namespace KestrelEngine {
namespace {

using CoreSettingsTest = Testing::EngineTest;

// Only the country matters here; the other overrides are there because the interface demands them.
// The test keeps its own pointer to the object and changes the country while it is bound.
struct GameInCountry : IGameInterface {
    std::string GetCountryCode() override { return country; }

    DeviceFormFactor GetDeviceFormFactor() override { return {}; }
    void TrackScreenView(const std::string&) override {}
    void RegisterOnAppPauseHandler(Action<bool>) override {}
    std::int64_t GetUserId() override { return -1; }
    bool IsWebServiceAvailable() override { return false; }
    void RegisterPullRequestCompletedHandler(Action<>) override {}
    OrderedMap<std::string, std::string> GetServerSettings() override { return {}; }
    void ForcePullRequest() override {}
    void MuteAudio() override {}
    void RestoreAudio() override {}
    std::int64_t GetTotalMinutesPlayed() override { return 0; }
    bool ShowAdInfoPopup() override { return false; }
    void ShowFullscreenOverlay() override {}
    void HideFullscreenOverlay() override {}
    void AddVideoWatched() override {}
    INativeBindings& GetNativeBindings() override { throw std::logic_error("not needed"); }
    std::vector<std::any> GetProvidersOf(std::type_index) override { return {}; }

    std::string country = "de";
};

struct Tuning : SettingsObject<Tuning> {
    // The keys match those in the JSON file the test writes.
    std::vector<std::string> GetKeys() const override { return {"host", "plain", "unset"}; }
};

TEST_F(CoreSettingsTest, ASettingIsChosenByCountryAndPlatform) {
    // Starts from a copy of the current directories, so that only the assets folder changes.
    Directories directories = Directories::Current();
    directories.assets = folder.Path() / "assets";
    Directories::Install(directories);
    // The file is named after the settings type. It has to be in place before the first call of
    // Tuning::Instance.
    Files::WriteSafely(
        directories.assets + "/settings/Tuning.json",
        R"({"host": {"value": "v", "android": "a", "chinese": "c"}, "plain": "p", "unset": {"ios": "i"}})");
    const auto game = std::make_shared<GameInCountry>();
    ServiceLocator::RegistorServiceObject<IGameInterface>(game);

    // For "host" the android entry beats the general "value". Once the country is CN, the chinese
    // entry beats both, and the change is seen without a reload.
    EXPECT_EQ(Tuning::Instance().GetSetting("host", "d"), "a");
    game->country = "CN";
    EXPECT_EQ(Tuning::Instance().GetSetting("host", "d"), "c");
    EXPECT_EQ(Tuning::Instance().GetSetting("plain", "d"), "p");
    // "unset" has an entry for ios alone, so on this platform the caller's default is returned and
    // logged.
    EXPECT_EQ(Tuning::Instance().GetSetting("unset", "d"), "d");
    EXPECT_EQ(TakeLogged("Returning default value ('d') for setting 'unset'."), 1);
}

TEST_F(CoreSettingsTest, TheFirstVersionOfAnInstallIsRecordedOnce) {
    InstallVersion::Initialise(true);
    Storage::SaveAll();
    RestartProcess();
    // A later start passes false and must leave the recorded version alone.
    InstallVersion::Initialise(false);
    EXPECT_EQ(InstallVersion::InstallBuild(), 21832);
    EXPECT_EQ(InstallVersion::InstallVersionName(), "150.1.3");
}

TEST_F(CoreSettingsTest, AnOlderInstallStaysUnknown) {
    InstallVersion::Initialise(false);
    // The first call decides: after false the version is unknown, and a later true is logged and
    // ignored, so the build stays -1.
    InstallVersion::Initialise(true);
    EXPECT_EQ(TakeLogged("Already initialised"), 1);
    EXPECT_EQ(InstallVersion::InstallBuild(), -1);
}

TEST_F(CoreSettingsTest, TheBuiltInVersionStandsInForAFailingPlatform) {
    NativeGameVersion::BindPackageInfo([] { return NativeGameVersion::PackageInfo{"2.0", 20}; });
    EXPECT_EQ(NativeGameVersion::Build(), 20);
    // The new binding replaces the one that gave "2.0". When it throws, the built-in version is
    // returned and not the earlier answer.
    NativeGameVersion::BindPackageInfo([]() -> NativeGameVersion::PackageInfo { throw std::runtime_error("gone"); });
    EXPECT_EQ(NativeGameVersion::Version(), "150.1.3");
}

TEST_F(CoreSettingsTest, PropertiesAreCutAtTheFirstEqualsSignAndTheLastOneWins) {
    const OrderedMap<std::string, std::string> expected{{"a", "1"}, {"b", "2=3"}, {"", "x"}};
    // The later "a" wins, with its spaces and carriage return trimmed. "b=2=3" splits into b and
    // 2=3, the line without an equals sign is dropped, and "=x" is kept under an empty key.
    EXPECT_EQ(Parser::ParsePropertyFileFormat("a=0\na = 1\r\nb=2=3\nnoequals\n=x"), expected);
    EXPECT_EQ(TakeLogged("Result dictionary already contains key 'a'"), 1);
}

} // namespace
} // namespace KestrelEngine
