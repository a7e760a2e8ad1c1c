#pragma once

#include "core/economy/CurrencyValue.h"
#include "core/storage/IStorable.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace KestrelEngine {

/// An amount in named currencies: a price, a reward, the balance. A plain value. Where "no amount at all" has to be
/// told from an empty one, use `std::optional<Currencies>`, for which the operators are defined too.
///
///     Currencies price{{"Cash", 100}, {"Gold", 2}};
///     if (balance.MissingCurrencies(price).IsEmpty()) balance = balance - price;
class Currencies : public IStorable {
public:
    using RoundingMethod = KestrelEngine::RoundingMethod;

    Currencies() = default;
    /// Throws `std::invalid_argument` for an empty name.
    Currencies(std::string_view currency, Decimal value);
    /// A later entry replaces an earlier one of the same name.
    Currencies(std::initializer_list<CurrencyValue> currencyValues);
    /// A copy has its entries in sorted order, even when the original kept the order of a stored amount.
    Currencies(const Currencies& copyFrom);
    Currencies& operator=(const Currencies& copyFrom);
    Currencies(Currencies&&) = default;
    Currencies& operator=(Currencies&&) = default;
    ~Currencies() override = default;

    static Currencies Zero() { return {}; }
    static Currencies NonNull(const std::optional<Currencies>& amount) { return amount.value_or(Zero()); }

    /// 0.0 for a currency that it lacks.
    Decimal GetValue(std::string_view currency) const;
    /// A new name goes in at its sorted place; an empty one is ignored.
    void SetValue(std::string_view currency, Decimal value);
    const std::vector<CurrencyValue>& Values() const { return values; }

    /// Every value is zero.
    bool IsEmpty() const;
    /// It has an entry, whatever its value.
    bool Contains(std::string_view currency) const;
    bool ContainsPositive(std::string_view currency) const;
    /// It has a value below zero, which no balance, profit or payment can hold.
    bool ContainsNegative() const;
    /// It has an entry that is not zero.
    bool ContainsApproximate(std::string_view currency) const;
    /// The same with its negative values left out.
    Currencies WithoutNegative() const;
    /// What this amount is short of `other`, as positive values.
    Currencies MissingCurrencies(const Currencies& other) const;

    Currencies Round(RoundingMethod method = RoundingMethod::Nearest, int precision = 0) const;
    Currencies Round(int precision) const { return Round(RoundingMethod::Nearest, precision); }

    /// "{Cash:100,Gold:5.0}"
    std::string ToString() const;

    void FromStorage(const StoredDictionary& dictionary) override;
    StoredDictionary ToStorage() const override;
    /// By name and value, in any order. Comparing also drops the zero entries of both amounts, which is what keeps
    /// spent currencies out of the stored balance.
    bool Equals(const IStorable& other) const override;

    bool operator==(const Currencies& other) const { return Equals(other); }
    Currencies operator-() const;
    Currencies operator+(const Currencies& other) const;
    Currencies operator-(const Currencies& other) const;
    Currencies operator*(Decimal factor) const;
    Currencies operator/(Decimal divisor) const;
    Currencies& operator+=(const Currencies& other) { return *this = *this + other; }
    Currencies& operator-=(const Currencies& other) { return *this = *this - other; }

private:
    explicit Currencies(std::vector<CurrencyValue> values) : values(std::move(values)) {}

    const CurrencyValue* Find(std::string_view currency) const;
    template <class Change>
    Currencies WithEachValue(Change change) const;

    mutable std::vector<CurrencyValue> values; // mutable for `Equals`
};

/// For the checks of stored amounts: no balance, profit or payment holds less than nothing.
inline bool NoNegative(const Currencies& amount) {
    return !amount.ContainsNegative();
}

inline Currencies operator*(Decimal factor, const Currencies& amount) {
    return amount * factor;
}

// No amount equals an empty one, adds nothing, and stays none when scaled.

bool operator==(const std::optional<Currencies>& left, const std::optional<Currencies>& right);
bool operator==(const std::optional<Currencies>& left, const Currencies& right);
bool operator!=(const std::optional<Currencies>& left, const std::optional<Currencies>& right);
bool operator!=(const std::optional<Currencies>& left, const Currencies& right);
bool operator!=(const Currencies& left, const std::optional<Currencies>& right);
inline bool operator!=(const Currencies& left, const Currencies& right) {
    return !(left == right);
}
std::optional<Currencies> operator-(const std::optional<Currencies>& amount);
std::optional<Currencies> operator+(const std::optional<Currencies>& left, const std::optional<Currencies>& right);
std::optional<Currencies> operator-(const std::optional<Currencies>& left, const std::optional<Currencies>& right);
std::optional<Currencies> operator*(const std::optional<Currencies>& amount, Decimal factor);
std::optional<Currencies> operator*(Decimal factor, const std::optional<Currencies>& amount);
std::optional<Currencies> operator/(const std::optional<Currencies>& amount, Decimal divisor);

} // namespace KestrelEngine
