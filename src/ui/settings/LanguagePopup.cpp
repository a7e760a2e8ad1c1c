/*
 * Turns a tap on a language entry into a new setting, tells the settings popup and the HUD, and
 * closes.
 */
#include "ui/settings/LanguagePopup.h"

#include "life/settings/MTRSettings.h"
#include "ui/fsm/FiniteStateMachine.h"
#include "ui/hud/HUDState.h"
#include "ui/layout/UIGridPivot.h"
#include "ui/settings/SettingsPopup.h"

namespace MTR {

void LanguagePopupState::SelectLanguage(const Language& language) {
    // Stored before the broadcasts, so that a receiver that reads the setting finds the new
    // language.
    MTRSettings::Instance().SetLanguage(language);
    fsm()->Object().Broadcast(&SettingsPopupState::UpdateLanguage, language);
    fsm()->Object().Broadcast(&HUDState::UpdateLanguage, language);
    ClosePopup();
}

void LanguagePopupView::Open() {
    PopupBaseView::Open();
    if (auto* grid = Object().GetComponentInChildren<UIGridPivot>())
        grid->Reposition();
}

void LanguagePopupView::OnLanguageSelected(SceneObject& go) {
    const auto* item = go.GetComponent<LanguageItem>();
    // An object without a LanguageItem, or a language that Get does not find, changes nothing.
    if (const Language* language = item ? Language::Get(item->language) : nullptr)
        StateAs<LanguagePopupState>().SelectLanguage(*language);
}

} // namespace MTR
