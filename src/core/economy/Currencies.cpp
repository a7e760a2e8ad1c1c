/*
 * Holds amounts by currency name in a small list and does arithmetic, comparison and storage on
 * the whole set. Changes to single amounts go through SetValue, which keeps one entry per currency
 * and places new ones by the current culture's order, while the bulk operations build their result
 * in the order they find. An entry of zero may remain in the list but counts as nothing in IsEmpty
 * and Equals. The operators on optionals at the end treat a missing set much like an empty one.
 */
#include "core/economy/Currencies.h"

#include "core/storage/StoredValue.h"
#include "engine/base/Culture.h"

#include <algorithm>

namespace KestrelEngine {
namespace {

bool IsZero(const CurrencyValue& entry) {
    return entry.Value().IsZero();
}

} // namespace

Currencies::Currencies(std::string_view currency, Decimal value) {
    // Stricter than SetValue, which silently ignores an empty name.
    if (currency.empty())
        throw std::invalid_argument("Currency can't be null.");
    values.emplace_back(std::string(currency), value);
}

// If a currency is given twice, the last value wins.
Currencies::Currencies(std::initializer_list<CurrencyValue> currencyValues) {
    for (const CurrencyValue& entry : currencyValues)
        SetValue(entry.Currency(), entry.Value());
}

// Entering the values one by one puts the copy in the current culture's order, even if the source
// was not.
Currencies::Currencies(const Currencies& copyFrom) : IStorable(copyFrom) {
    for (const CurrencyValue& entry : copyFrom.values)
        SetValue(entry.Currency(), entry.Value());
}

Currencies& Currencies::operator=(const Currencies& copyFrom) {
    // The copy is complete before anything here is replaced, so an exception while copying leaves
    // this set as it was.
    if (this != &copyFrom)
        *this = Currencies(copyFrom);
    return *this;
}

// The pointer leads into the list. It is good only until entries are added or removed, which
// Equals does as well.
const CurrencyValue* Currencies::Find(std::string_view currency) const {
    const auto found = std::ranges::find(values, currency, &CurrencyValue::Currency);
    return found == values.end() ? nullptr : &*found;
}

// Appends directly instead of calling SetValue, so order and entries stay as they are, zero
// results included.
template <class Change>
Currencies Currencies::WithEachValue(Change change) const {
    Currencies result;
    for (const CurrencyValue& entry : values)
        result.values.emplace_back(entry.Currency(), change(entry));
    return result;
}

Decimal Currencies::GetValue(std::string_view currency) const {
    const CurrencyValue* entry = Find(currency);
    return entry ? entry->Value() : CurrencyValue::AbsentValue();
}

void Currencies::SetValue(std::string_view currency, Decimal value) {
    if (currency.empty())
        return;
    CurrencyValue entry(std::string(currency), value);
    // A known currency keeps its place in the list; only its entry is replaced.
    if (const auto existing = std::ranges::find(values, currency, &CurrencyValue::Currency); existing != values.end()) {
        *existing = std::move(entry);
        return;
    }
    // Goes before the first entry that sorts after it: B enters a list of A and C ahead of C. With
    // no such entry it goes to the end.
    const auto next = std::ranges::find_if(
        values, [&](const CurrencyValue& other) { return Culture::Current().Compare(currency, other.Currency()) < 0; });
    values.insert(next, std::move(entry));
}

// True without entries or with nothing but zeros. A negative amount makes the set not empty.
bool Currencies::IsEmpty() const {
    return std::ranges::all_of(values, IsZero);
}

bool Currencies::Contains(std::string_view currency) const {
    return Find(currency) != nullptr;
}

bool Currencies::ContainsPositive(std::string_view currency) const {
    return GetValue(currency).Sign() > 0;
}

bool Currencies::ContainsNegative() const {
    return std::ranges::any_of(values, [](const CurrencyValue& entry) { return entry.Value().Sign() < 0; });
}

// Zeros are kept.
Currencies Currencies::WithoutNegative() const {
    std::vector<CurrencyValue> kept;
    std::ranges::copy_if(values, std::back_inserter(kept),
                         [](const CurrencyValue& entry) { return entry.Value().Sign() >= 0; });
    return Currencies(std::move(kept));
}

// A negative amount counts too, unlike in ContainsPositive.
bool Currencies::ContainsApproximate(std::string_view currency) const {
    return !GetValue(currency).IsZero();
}

// What this set lacks to cover the other: holding 30 of a currency where 50 is needed gives 20.
// Currencies that are covered do not appear in the result.
Currencies Currencies::MissingCurrencies(const Currencies& other) const {
    Currencies missing;
    for (const CurrencyValue& needed : other.values) {
        const Decimal held = GetValue(needed.Currency());
        if (held < needed.Value())
            missing.values.emplace_back(needed.Currency(), needed.Value() - held);
    }
    return missing;
}

Currencies Currencies::Round(RoundingMethod method, int precision) const {
    return WithEachValue([&](const CurrencyValue& entry) { return entry.Round(method, precision).Value(); });
}

std::string Currencies::ToString() const {
    std::string entries;
    for (const CurrencyValue& entry : values)
        entries += (entries.empty() ? "" : ",") + entry.ToString();
    return "{" + entries + "}";
}

// Replaces the former contents and takes the dictionary's order without sorting.
void Currencies::FromStorage(const StoredDictionary& dictionary) {
    values.clear();
    for (const auto& [currency, value] : dictionary)
        values.emplace_back(currency, value.As<Decimal>());
}

StoredDictionary Currencies::ToStorage() const {
    StoredDictionary dictionary;
    for (const CurrencyValue& entry : values)
        dictionary.Set(entry.Currency(), entry.Value());
    return dictionary;
}

bool Currencies::Equals(const IStorable& other) const {
    const auto* amount = dynamic_cast<const Currencies*>(&other);
    if (!amount || amount == this)
        return amount != nullptr;
    // Zeros are removed from both sets, although the method is const, so that a zero entry equals
    // an absent one: A 0 with B 5 equals B 5 alone. Order does not matter to the comparison
    // either.
    std::erase_if(values, IsZero);
    std::erase_if(amount->values, IsZero);
    return std::ranges::is_permutation(values, amount->values);
}

Currencies Currencies::operator-() const {
    return WithEachValue([](const CurrencyValue& entry) { return -entry.Value(); });
}

Currencies Currencies::operator+(const Currencies& other) const {
    // The sum keeps the order of its first operand.
    Currencies sum(values);
    // Currencies that only the other set has are placed by SetValue; shared ones are summed where
    // they stand.
    for (const CurrencyValue& entry : other.values)
        sum.SetValue(entry.Currency(), GetValue(entry.Currency()) + entry.Value());
    return sum;
}

// May go below zero: 2 minus 5 of a currency leaves -3, which ContainsNegative finds.
Currencies Currencies::operator-(const Currencies& other) const {
    return *this + -other;
}

Currencies Currencies::operator*(Decimal factor) const {
    return WithEachValue([&](const CurrencyValue& entry) { return entry.Value() * factor; });
}

Currencies Currencies::operator/(Decimal divisor) const {
    return WithEachValue([&](const CurrencyValue& entry) { return entry.Value() / divisor; });
}

// A missing set equals another missing one and also any set whose amounts are all zero.
bool operator==(const std::optional<Currencies>& left, const std::optional<Currencies>& right) {
    return right ? left == *right : !left || left->IsEmpty();
}

bool operator==(const std::optional<Currencies>& left, const Currencies& right) {
    return left ? *left == right : right.IsEmpty();
}

bool operator!=(const std::optional<Currencies>& left, const std::optional<Currencies>& right) {
    return !(left == right);
}

bool operator!=(const std::optional<Currencies>& left, const Currencies& right) {
    return !(left == right);
}

// Swaps the operands to reuse the overload above.
bool operator!=(const Currencies& left, const std::optional<Currencies>& right) {
    return !(right == left);
}

std::optional<Currencies> operator-(const std::optional<Currencies>& amount) {
    return amount ? -*amount : amount;
}

// A missing operand leaves the other unchanged; the sum is missing only if both are.
std::optional<Currencies> operator+(const std::optional<Currencies>& left, const std::optional<Currencies>& right) {
    if (left && right)
        return *left + *right;
    return left ? left : right;
}

// A missing left side gives the negated right: nothing minus 5 is -5. A missing right side gives
// the left as it is.
std::optional<Currencies> operator-(const std::optional<Currencies>& left, const std::optional<Currencies>& right) {
    return left + -right;
}

// Missing stays missing, here and in the division below, rather than becoming an empty set.
std::optional<Currencies> operator*(const std::optional<Currencies>& amount, Decimal factor) {
    return amount ? *amount * factor : amount;
}

std::optional<Currencies> operator*(Decimal factor, const std::optional<Currencies>& amount) {
    return amount * factor;
}

std::optional<Currencies> operator/(const std::optional<Currencies>& amount, Decimal divisor) {
    return amount ? *amount / divisor : amount;
}

} // namespace KestrelEngine
