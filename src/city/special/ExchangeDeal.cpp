/*
 * Ties an offer's fixed terms to its office, which carries out the exchange.
 */
#include "city/special/ExchangeDeal.h"

#include "city/special/MTRCurrencyExchangeOffice.h"

namespace MTR {

ExchangeDeal::ExchangeDeal(MTRCurrencyExchangeOffice& office, int requiredLevel, std::int64_t cashIn,
                           std::int64_t goldOut, std::int64_t exchangeDuration)
    : office(office), cashIn(cashIn), goldOut(goldOut), exchangeDuration(exchangeDuration),
      requiredLevel(requiredLevel) {}

bool ExchangeDeal::Active() const {
    // Compared afresh at each call, so a deal opens once the office's level rises far enough.
    return office->currentLevel >= requiredLevel;
}

void ExchangeDeal::AcceptDeal() const {
    office->AcceptDeal(*this);
}

} // namespace MTR
