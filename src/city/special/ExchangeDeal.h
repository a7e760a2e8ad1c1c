#pragma once

#include "core/Namespaces.h"
#include "engine/base/Ref.h"

#include <cstdint>

namespace MTR {

class MTRCurrencyExchangeOffice;

/// An offer of the exchange office: cash now for gold later.
class ExchangeDeal {
public:
    ExchangeDeal(MTRCurrencyExchangeOffice& office, int requiredLevel, std::int64_t cashIn, std::int64_t goldOut,
                 std::int64_t exchangeDuration);

    MTRCurrencyExchangeOffice& Office() const { return *office; }
    std::int64_t CashIn() const { return cashIn; }
    std::int64_t GoldOut() const { return goldOut; }
    /// In seconds.
    std::int64_t ExchangeDuration() const { return exchangeDuration; }
    int RequiredLevel() const { return requiredLevel; }

    /// The office has reached the required level.
    bool Active() const;
    void AcceptDeal() const;

private:
    Ref<MTRCurrencyExchangeOffice> office;
    std::int64_t cashIn;
    std::int64_t goldOut;
    std::int64_t exchangeDuration;
    int requiredLevel;
};

} // namespace MTR
