/*
 * Opens the settings on a running game and checks that each control changes the stored setting and
 * the visible texts together. The tests go through the same popups as a player, down to choosing
 * each language in turn and throwing the city away for a new one.
 */
#include "ui/settings/SettingsPopup.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "life/settings/MTRSettings.h"
#include "ui/screens/ScreenTest.h"
#include "ui/settings/LanguagePopup.h"

#include <set>

namespace MTR {
namespace {

using SettingsPopupTest = Testing::ScreenTest;

TEST_F(SettingsPopupTest, EachSwitchFlipsItsOwnSetting) {
    // A reference to the one settings object, so it sees each change made by a tap.
    const MTRSettings& settings = MTRSettings::Instance();
    Open<SettingsPopupState>();
    Tap("MusicButton");
    // The second half shows that the next switch is still on, that is, this tap did not flip it as
    // well.
    EXPECT_TRUE(!settings.MusicEnabled() && settings.SoundEffectsEnabled());
    Tap("EffectsButton");
    EXPECT_TRUE(!settings.SoundEffectsEnabled() && settings.NotificationsEnabled());
    Tap("NotificationsButton");
    EXPECT_FALSE(settings.NotificationsEnabled());
    for (const char* key : {"option_music_off", "option_sfx_off", "option_push_notifications_off"})
        EXPECT_TRUE(game->Shows(Localization::Get(key))) << key;
}

TEST_F(SettingsPopupTest, TheChristmasSwitchShowsOnlyInItsSeason) {
    // Three days apart, with the switch present on 2 January and gone on the 5th. The popup is
    // closed and reopened after each change of date so that it is shown anew.
    game->SetDate("2031-01-02T12:00:00Z");
    DismissPopups();
    Open<SettingsPopupState>();
    Tap("Switches/ChristmasButton");
    EXPECT_FALSE(MTRSettings::Instance().ChristmasSettingEnabled());

    game->SetDate("2031-01-05T12:00:00Z");
    DismissPopups();
    Open<SettingsPopupState>();
    EXPECT_FALSE(game->CanTap("Switches/ChristmasButton"));
}

TEST_F(SettingsPopupTest, EveryLanguageEntryGivesItsOwnResultAtOnce) {
    const auto& view = dynamic_cast<SettingsPopupView&>(*Open<SettingsPopupState>().View);
    // The language popup is not open yet, so its entries are found only when inactive objects are
    // included.
    const auto entries = Popups().Object().GetComponentsInChildren<LanguageItem>(Inactive::Include);
    std::set<std::string> chosen;
    for (const LanguageItem* entry : entries) {
        Tap("LanguageButton");
        const auto* name = entry->Object().GetComponentInChildren<LabelWidget>();
        EXPECT_FALSE(name->LacksGlyph() || name->Overflows()) << name->Text();
        Tap(entry->Object().Path());

        const Language& language = MTRSettings::Instance().Language();
        EXPECT_EQ(language.LanguageEnum(), entry->language);
        EXPECT_EQ(view.LanguageIcon->SpriteName(), language.FlagSprite());
        EXPECT_TRUE(game->Shows(Localization::GetIn(language.Name(), "option_music_on")));
        chosen.insert(language.Id());
    }
    // A set of ids, so two entries that lead to the same language would leave it too small.
    EXPECT_EQ(chosen.size(), 26u);
}

TEST_F(SettingsPopupTest, ANewGameNeedsConfirmingAndThenStartsAfresh) {
    const Currencies start = City().Balance();
    City().GiveCurrencies(Currencies("Gold", 77));
    Open<SettingsPopupState>();
    Tap("NewGameButton");
    // Refusing leads back to the island with the city kept; only the second round, with
    // GreenButton, starts over.
    Tap("RedButton");
    EXPECT_EQ(Current(), "HUDState");

    Open<SettingsPopupState>();
    Tap("NewGameButton");
    Tap("GreenButton");
    EXPECT_EQ(Scenes::ActiveName(), "LoadingScreen");
    // The game is at its loading screen again and has to be brought to the island before the new
    // balance, without the 77 gold, can be read.
    StartOnIsland();
    EXPECT_EQ(City().Balance(), start);
}

} // namespace
} // namespace MTR
