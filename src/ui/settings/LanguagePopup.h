#pragma once

#include "ui/language/Language.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// Marks an entry of the language popup.
class LanguageItem : public Component {
public:
    ELanguage language = ELanguage::English;
};

class LanguagePopupState : public PopupBaseState {
public:
    /// Applies it to the settings and the open screens, and closes.
    void SelectLanguage(const Language& language);
};

class LanguagePopupView : public PopupBaseView {
public:
    using PopupBaseView::Open;

    void Open() override;
    /// `go` is the entry that was tapped.
    void OnLanguageSelected(SceneObject& go);
};

} // namespace MTR
