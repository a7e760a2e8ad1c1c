/*
 * Passes the bar's clicks to its HUDConfirmState, and shows or hides the flip button and the hint
 * as that state asks.
 */
#pragma once

#include "engine/widgets/LabelWidget.h"
#include "ui/hud/HUDConfirmState.h"

namespace MTR {

class HUDConfirmView : public GUIView {
public:
    void SetFlipButtonVisible(bool visible) { flipButton->Object().SetActive(visible); }
    void HideHint() { hintLabel->Object().SetActive(false); }
    void SetHintText(const std::string& text) {
        hintLabel->Object().SetActive(true);
        hintLabel->SetText(text);
    }

    // StateAs casts to a reference, so a State of another type throws std::bad_cast here.
    void OnOKButtonClicked() { StateAs<HUDConfirmState>().OKClicked(); }
    void OnCancelButtonClicked() { StateAs<HUDConfirmState>().CancelClicked(); }
    void OnFlipButtonClicked() { StateAs<HUDConfirmState>().FlipClicked(); }

    Ref<LabelWidget> hintLabel;
    Ref<ButtonWidget> okButton;
    Ref<ButtonWidget> cancelButton;
    Ref<ButtonWidget> flipButton;
};

} // namespace MTR
