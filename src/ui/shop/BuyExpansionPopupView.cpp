/*
 * Shows a block's price in gold and in cash, and sends a tap on either button to the state with
 * its currency.
 */
#include "ui/shop/BuyExpansionPopupView.h"

#include "city/buildings/InfoLines.h"
#include "city/economy/CurrencyNames.h"

namespace MTR {

void BuyExpansionPopupView::SetPrice(const Currencies& price) {
    GoldLabel->SetText(Localized("buy_with_gold", NumberText(price.GetValue(CurrencyNames::Gold))));
    CashLabel->SetText(Localized("buy_with_cash", NumberText(price.GetValue(CurrencyNames::Cash))));
}

void BuyExpansionPopupView::OnBuyWithGoldClicked() {
    BuyWith(CurrencyNames::Gold);
}

void BuyExpansionPopupView::OnBuyWithCashClicked() {
    BuyWith(CurrencyNames::Cash);
}

void BuyExpansionPopupView::BuyWith(const std::string& currency) {
    // A tap that arrives after the popup has closed is dropped, so it cannot start another
    // purchase.
    if (!PopupState()->Closed())
        StateAs<BuyExpansionPopupState>().BuyWith(currency);
}

} // namespace MTR
