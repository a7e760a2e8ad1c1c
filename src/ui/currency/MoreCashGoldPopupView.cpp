/*
 * Fills the popup with a title and one button per payment option, then raises it and plays its
 * opening tweens. It can run again and again, as each call replaces the buttons of the last one.
 */
#include "ui/currency/MoreCashGoldPopupView.h"

#include "ui/popups/PopupBaseView.h"

#include <utility>

namespace MTR {

void MoreCashGoldPopupView::UpdateInfo(const std::string& title,
                                       const std::vector<BuyMoreCurrencyButton::BuyMoreCurrency>& paymentOptions) {
    constexpr int BaseDepth = 100;
    TitleLabel->SetText(title);

    // The background keeps its height between calls, so only the difference is added: going from 2
    // options to 1 shrinks it by one cell. This has to be computed before the old instances are
    // cleared.
    const int addedRows = int(paymentOptions.size()) - int(instances.size());
    Background->SetHeight(Background->Height() + float(addedRows) * Grid->cellHeight);
    for (SceneObject* button : std::exchange(instances, {})) {
        button->SetActive(false);
        button->Destroy();
    }
    for (const auto& option : paymentOptions) {
        SceneObject& button = PaymentButtonTemplate.Instantiate(&Grid->Object());
        button.GetComponent<BuyMoreCurrencyButton>()->SetData(option);
        instances.emplace_back(button);
    }
    Grid->Reposition();

    Object().GetComponent<PanelWidget>()->depth = PopupBaseView::CalculateNextPopupDepth(BaseDepth);
    for (Tween* tween : Tweens) {
        // Rewound first, so that every opening plays from the start.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

} // namespace MTR
