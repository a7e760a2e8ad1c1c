#pragma once

#include "core/Namespaces.h"
#include "engine/base/Decimal.h"

#include <string>

namespace KestrelEngine {

/// `Nearest` takes halves to the even neighbour.
enum class RoundingMethod { Nearest, Floor, Ceiling };

/// One entry of a `Currencies`.
class CurrencyValue {
public:
    CurrencyValue(std::string currency, Decimal value) : currency(std::move(currency)), value(value) {}
    /// As content files give it. An empty text is 0.0; one that is no number throws.
    static CurrencyValue Parse(std::string currency, const std::string& stringValue);

    /// 0.0, whose one decimal place passes into the sums it takes part in.
    static Decimal AbsentValue();

    const std::string& Currency() const { return currency; }
    Decimal Value() const { return value; }

    CurrencyValue Round(RoundingMethod method, int precision) const;
    /// "Cash:100"
    std::string ToString() const;

    bool operator==(const CurrencyValue&) const = default;

private:
    std::string currency;
    Decimal value;
};

} // namespace KestrelEngine
