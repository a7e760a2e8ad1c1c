/*
 * Hands the deals straight on to the view, which builds the rows; no copy is kept here.
 */
#include "ui/currency/CurrencyExchangeOfficePopupState.h"

#include "ui/currency/CurrencyExchangeOfficePopupView.h"

namespace MTR {

void CurrencyExchangeOfficePopupState::LoadDeals(const std::vector<ExchangeDeal>& deals) {
    ViewAs<CurrencyExchangeOfficePopupView>().DisplayDeals(deals);
}

} // namespace MTR
