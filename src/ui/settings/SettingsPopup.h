#pragma once

#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/SpriteWidget.h"
#include "ui/language/Language.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// The player's switches, and the way to the languages, the other games, a new game and the legal pages.
class SettingsPopupState : public PopupBaseState {
public:
    using PopupBaseState::Enter;

    void Init() override;
    void Enter(State* oldState, bool openView) override;

    void ToggleMusic();
    void ToggleSoundEffects();
    void ToggleNotifications();
    void ToggleChristmas();
    void UpdateLanguage(const Language& language);

    /// These two open on top of this popup.
    void OpenLanguages();
    void OpenOtherGames();
    void NewGame();
    void NewGameConfirmed();
    void OpenTermsOfService();
    void OpenPrivacyPolicy();

    /// With `localize`, `text` is a key and the label follows the language. Throws without a button or a label.
    static void SetButtonText(ButtonWidget* button, const std::string& text, bool localize);

private:
    void ShowVersionInfo();
    void CheckMusicButton();
    void CheckSoundEffectsButton();
    void CheckNotificationsButton();
    void CheckChristmasButton();
};

class SettingsPopupView : public PopupBaseView {
public:
    using PopupBaseView::Open;

    void Open() override;
    void SetLanguage(const Language* language);

    void OnMusicClicked() { Settings().ToggleMusic(); }
    void OnEffectsClicked() { Settings().ToggleSoundEffects(); }
    void OnNotificationsClicked() { Settings().ToggleNotifications(); }
    void OnChristmasClicked() { Settings().ToggleChristmas(); }
    void OnLanguageClicked() { Settings().OpenLanguages(); }
    void OnOtherGamesClicked() { Settings().OpenOtherGames(); }
    void OnNewGameClicked() { Settings().NewGame(); }
    void OnTermsOfServiceClicked() { Settings().OpenTermsOfService(); }
    void OnPrivacyPolicyClicked() { Settings().OpenPrivacyPolicy(); }

    /// Each of the four switches has a child "Icon".
    Ref<ButtonWidget> MusicButton;
    Ref<ButtonWidget> EffectsButton;
    Ref<ButtonWidget> NotificationsButton;
    Ref<ButtonWidget> ChristmasButton;
    Ref<ButtonWidget> LanguageButton;
    Ref<ButtonWidget> NewGameButton;
    Ref<LabelWidget> VersionLabel;
    Ref<SpriteWidget> LanguageIcon;

private:
    SettingsPopupState& Settings() const { return StateAs<SettingsPopupState>(); }
};

} // namespace MTR
