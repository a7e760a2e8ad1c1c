/*
 * Shows one payment option on a button, and hands that same option to its callback when clicked.
 */
#include "ui/currency/BuyMoreCurrencyButton.h"

#include "city/buildings/InfoLines.h"
#include "city/economy/CurrencyNames.h"
#include "ui/language/MTRUtilities.h"

namespace MTR {

void BuyMoreCurrencyButton::SetData(BuyMoreCurrency option) {
    data = std::move(option);
    const bool hasCash = MTRUtilities::HasCash(data.Currency);
    const bool hasBoth = hasCash && MTRUtilities::HasGold(data.Currency);
    const std::string gold = NumberText(data.Currency.GetValue(CurrencyNames::Gold));

    // Cash goes first if there is any. 500 cash with 3 gold reads as 500, a plus and 3; gold alone
    // moves into the first place, and the second is hidden.
    Amount1Label->SetText((hasCash ? NumberText(data.Currency.GetValue(CurrencyNames::Cash)) : gold) + data.Price);
    Icon1Toggle->Toggle(!hasCash);
    Plus->SetText(hasBoth ? "+" : "");
    Amount2Label->SetText(gold);
    Amount2Label->SetEnabled(hasBoth);
    Icon2->SetEnabled(hasBoth);
}

void BuyMoreCurrencyButton::OnButtonClicked() {
    data.Callback(data);
}

} // namespace MTR
