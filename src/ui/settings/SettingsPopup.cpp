/*
 * Shows the player's settings and changes them on a tap. Each toggle writes the opposite value to
 * MTRSettings and then redraws its button from there, so the settings hold the only copy of a
 * switch's state. Entering the popup redraws the four switches, the language and the version text.
 * The other buttons switch to another popup, open a web page, or start a new game after a
 * confirmation.
 */
#include "ui/settings/SettingsPopup.h"

#include "city/controller/Harborview.h"
#include "city/economy/MTRGameConstants.h"
#include "core/interfaces/MultiplatformManager.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "life/flow/MTRLoadingScreen.h"
#include "life/flow/SceneNames.h"
#include "life/settings/MTRSettings.h"
#include "ui/popups/FindOnIsland.h"
#include "ui/popups/PopupManager.h"
#include "ui/promo/OtherGamesPopupState.h"
#include "ui/settings/LanguagePopup.h"

#include <stdexcept>

namespace MTR {
namespace {

SpriteWidget& IconOf(const ButtonWidget& button) {
    return *button.Object().FindChild("Icon")->GetComponent<SpriteWidget>();
}

// The key and the sprite are named differently: for music, on gives the key "option_music_on" with
// the sprite "music", and off gives "option_music_off" with "music_off". A new switch needs both
// keys and both sprites.
void ShowSwitch(ButtonWidget* button, bool on, const std::string& keyStem, const std::string& icon) {
    SettingsPopupState::SetButtonText(button, keyStem + (on ? "_on" : "_off"), true);
    IconOf(*button).SetSpriteName(on ? icon : icon + "_off");
}

} // namespace

void SettingsPopupState::Init() {
    PopupBaseState::Init();
    FindOnIsland<Harborview>();
}

void SettingsPopupState::Enter(State* oldState, bool openView) {
    State::Enter(oldState, openView);
    // The settings can change while this popup is closed, so nothing is kept from the last time it
    // was shown.
    CheckMusicButton();
    CheckSoundEffectsButton();
    CheckNotificationsButton();
    CheckChristmasButton();
    UpdateLanguage(MTRSettings::Instance().Language());
}

void SettingsPopupState::ToggleMusic() {
    // Written first, because CheckMusicButton reads the value back from the settings.
    MTRSettings::Instance().SetMusicEnabled(!MTRSettings::Instance().MusicEnabled());
    CheckMusicButton();
}

void SettingsPopupState::ToggleSoundEffects() {
    MTRSettings::Instance().SetSoundEffectsEnabled(!MTRSettings::Instance().SoundEffectsEnabled());
    CheckSoundEffectsButton();
}

void SettingsPopupState::ToggleNotifications() {
    MTRSettings::Instance().SetNotificationsEnabled(!MTRSettings::Instance().NotificationsEnabled());
    CheckNotificationsButton();
}

void SettingsPopupState::ToggleChristmas() {
    MTRSettings::Instance().SetChristmasSettingEnabled(!MTRSettings::Instance().ChristmasSettingEnabled());
    CheckChristmasButton();
}

// Runs on entry and also by broadcast from LanguagePopupState. The version label holds finished
// text and not a key, so it must be written again for each language.
void SettingsPopupState::UpdateLanguage(const Language& language) {
    ViewAs<SettingsPopupView>().SetLanguage(&language);
    ShowVersionInfo();
}

void SettingsPopupState::OpenLanguages() {
    fsm()->SwitchState<LanguagePopupState>();
}

void SettingsPopupState::OpenOtherGames() {
    fsm()->SwitchState<OtherGamesPopupState>();
}

void SettingsPopupState::NewGame() {
    const Action<> confirmed{this, &SettingsPopupState::NewGameConfirmed};
    // The question is asked from the close callback, so it comes up after this popup has closed
    // and not on top of it. `confirmed` is captured by value because NewGame may have returned by
    // then.
    ClosePopup([confirmed] {
        PopupManager::Instance()->ShowOkCancelPopup("option_demolish", Localization::Get("option_start_new_game"),
                                                    Localization::Get("option_start_new_game_confirm"), confirmed);
    });
}

void SettingsPopupState::NewGameConfirmed() {
    // Marked before the load, so that the mark is in place when the loading scene starts.
    MTRLoadingScreen::MarkNewGame();
    Scenes::Load(SceneNames::LoadingScreen);
}

void SettingsPopupState::OpenTermsOfService() {
    MultiplatformManager::Instance().NativeBindings().OpenWebpage(MTRGameConstants::TermsOfServiceUrl());
}

void SettingsPopupState::OpenPrivacyPolicy() {
    MultiplatformManager::Instance().NativeBindings().OpenWebpage(MTRGameConstants::PrivacyPolicyUrl());
}

void SettingsPopupState::SetButtonText(ButtonWidget* button, const std::string& text, bool localize) {
    if (!button)
        throw std::invalid_argument("Button is null.");
    // The label may sit anywhere below the button. Both checks come before the text is changed, so
    // a throw leaves the button as it was.
    auto* label = button->Object().GetComponentInChildren<LabelWidget>();
    if (!label)
        throw std::logic_error("Button does not have a label.");
    localize ? label->SetKey(text) : label->SetText(text);
}

void SettingsPopupState::ShowVersionInfo() {
    ViewAs<SettingsPopupView>().VersionLabel->SetText(
        Format(Localization::Get("game_version"), Harborview::VersionString()));
}

void SettingsPopupState::CheckMusicButton() {
    ShowSwitch(ViewAs<SettingsPopupView>().MusicButton, MTRSettings::Instance().MusicEnabled(), "option_music",
               "music");
}

void SettingsPopupState::CheckSoundEffectsButton() {
    ShowSwitch(ViewAs<SettingsPopupView>().EffectsButton, MTRSettings::Instance().SoundEffectsEnabled(), "option_sfx",
               "sound");
}

void SettingsPopupState::CheckNotificationsButton() {
    ShowSwitch(ViewAs<SettingsPopupView>().NotificationsButton, MTRSettings::Instance().NotificationsEnabled(),
               "option_push_notifications", "notifications");
}

void SettingsPopupState::CheckChristmasButton() {
    const bool on = MTRSettings::Instance().ChristmasSettingEnabled();
    // This switch has no on and off texts or sprites; off only fades its icon to half.
    IconOf(*ViewAs<SettingsPopupView>().ChristmasButton).SetAlpha(on ? 1 : 0.5f);
}

void SettingsPopupView::Open() {
    PopupBaseView::Open();
    // Decided anew at each opening, so the button comes and goes with the season. The state still
    // updates its icon while it is hidden.
    ChristmasButton->Object().SetActive(MTRSettings::Instance().IsChristmasTime());
}

void SettingsPopupView::SetLanguage(const Language* language) {
    // The key is the same for each language, so only the flag depends on the argument.
    SettingsPopupState::SetButtonText(LanguageButton, "current_language_name", true);
    LanguageIcon->SetSpriteName(language ? language->FlagSprite() : "");
}

} // namespace MTR
