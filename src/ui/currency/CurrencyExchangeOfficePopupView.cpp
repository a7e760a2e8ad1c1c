/*
 * Rebuilds the whole list of exchange deals on each call, with one row per deal in the given
 * order.
 */
#include "ui/currency/CurrencyExchangeOfficePopupView.h"

#include "engine/base/Format.h"
#include "ui/currency/ExchangeButton.h"

#include <utility>

namespace MTR {

void CurrencyExchangeOfficePopupView::DisplayDeals(const std::vector<ExchangeDeal>& deals) {
    for (SceneObject* row : std::exchange(instantiatedObjects, {})) {
        row->SetActive(false);
        row->Destroy();
    }
    for (std::size_t i = 0; i < deals.size(); ++i) {
        SceneObject& row = ExchangeCurrencyButtonTemplate.Instantiate(&Grid->Object());
        row.name = ToText(i) + row.name;
        // For two active deals followed by two locked ones, the first three rows get a button and
        // the fourth does not. Testing for index 0 first keeps the look-back inside the list.
        row.GetComponent<ExchangeButton>()->SetExchangeDeal(deals[i], *PopupState(), i == 0 || deals[i - 1].Active());
        instantiatedObjects.emplace_back(row);
    }
    Grid->Reposition();
}

} // namespace MTR
