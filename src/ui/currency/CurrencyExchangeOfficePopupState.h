#pragma once

#include "ui/popups/PopupBaseState.h"

namespace MTR {

class ExchangeDeal;

/// Lists the exchange office's deals, and starts the one that the player picks.
class CurrencyExchangeOfficePopupState : public PopupBaseState {
public:
    void LoadDeals(const std::vector<ExchangeDeal>& deals);
};

} // namespace MTR
