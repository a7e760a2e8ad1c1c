/*
 * Fills the generic popup's widgets and passes clicks to its state, which holds the actions.
 * Whether the popup can be dismissed is kept here, and the state asks for it too.
 */
#include "ui/popups/GenericPopupView.h"

#include "ui/popups/GenericPopupState.h"

namespace MTR {
namespace {

void ShowButton(ButtonWidget& button, const std::string& text) {
    button.Object().SetActive(!text.empty());
    button.Object().GetComponentInChildren<LabelWidget>()->SetText(text);
}

} // namespace

void GenericPopupView::UpdateInfo(const std::string& spriteName, const Sprite& sprite, const std::string& title,
                                  const std::string& body, const std::string& greenText, const std::string& redText,
                                  bool dismissable) {
    SetDismissable(dismissable);
    ShowMessage(spriteName, sprite, *iconSprite, title, body);
    ShowButton(*greenButton, greenText);
    ShowButton(*redButton, redText);
    closeButton->Object().SetActive(dismissable);

    // Laid out only now that the texts are set and unused buttons hidden, with the background
    // last, once the body is in place.
    Grid->SetEnabled(true);
    Grid->Reposition();
    BodyContainer->SetEnabled(true);
    BodyContainer->Reposition();
    BackgroundScaler->Reposition();
}

void GenericPopupView::OnGreenButtonClicked() {
    StateAs<GenericPopupState>().GreenButton();
}

void GenericPopupView::OnRedButtonClicked() {
    StateAs<GenericPopupState>().RedButton();
}

void GenericPopupView::OnCloseClicked() {
    StateAs<GenericPopupState>().CloseButton();
    // The state has begun closing by now, so the close in the base call is ignored; what it still
    // does is switch off the buttons.
    PopupBaseView::OnCloseClicked();
}

void GenericPopupView::OnBlackOverlayClicked() {
    if (isDismissable && StateAs<GenericPopupState>().overlayDismisses)
        PopupBaseView::OnBlackOverlayClicked();
}

} // namespace MTR
