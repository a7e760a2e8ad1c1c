#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/GridLayout.h"
#include "ui/currency/CurrencyExchangeOfficePopupState.h"

namespace MTR {

class CurrencyExchangeOfficePopupView : public PopupBaseView {
public:
    /// The active deals and the first locked one get a button.
    void DisplayDeals(const std::vector<ExchangeDeal>& deals);

    Ref<GridLayout> Grid;
    Template ExchangeCurrencyButtonTemplate;

private:
    std::vector<Ref<SceneObject>> instantiatedObjects;
};

} // namespace MTR
