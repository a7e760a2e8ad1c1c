/*
 * Fills the row of one exchange deal, and on a click closes the popup with an action that accepts
 * the deal.
 */
#include "ui/currency/ExchangeButton.h"

#include "city/buildings/InfoLines.h"
#include "city/special/MTRCurrencyExchangeOffice.h"

namespace MTR {

void ExchangeButton::SetExchangeDeal(const ExchangeDeal& deal, PopupBaseState& popup, bool showButton) {
    constexpr int SecondsPerHour = 3600;
    constexpr float DimmedAlpha = 0.5f;
    Deal = deal;
    popupState = popup;

    TimeLabel->SetText(Format("{0}:00:00", deal.ExchangeDuration() / SecondsPerHour));
    GoldLabel->SetText(NumberText(deal.GoldOut()));
    // An active deal shows its price, a locked one with a button shows the hint, and a locked one
    // without a button shows its price again, dimmed.
    const bool showsPrice = deal.Active() || !showButton;
    CashLabel->SetText(showsPrice ? NumberText(deal.CashIn()) : Localization::Get("warehouse_unlock"));
    CashIcon->Object().SetActive(showsPrice);
    Panel->SetAlpha(showButton ? 1 : DimmedAlpha);
    Button->Object().SetActive(showButton);
    Button->SetNormalSprite(deal.Active() ? "skin/button_green" : "skin/button_blue");
}

void ExchangeButton::OnExchangeClicked() {
    const Component& office = Deal->Office();
    // The action carries its own copy of the deal, so it does not depend on this row still
    // existing when it runs.
    popupState->ClosePopup({&office, [deal = *Deal] { deal.AcceptDeal(); }});
}

} // namespace MTR
