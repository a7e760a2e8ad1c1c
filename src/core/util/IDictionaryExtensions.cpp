/*
 * Converts stored and JSON values for the dictionary getters. `Plain` first turns JSON into a
 * `StoredValue`; the `Convert` specialisations then read that, the integer ones through a
 * `Decimal`. Failures leave here as exceptions, and `GetConverted` runs both steps under its
 * guard.
 */
#include "core/util/IDictionaryExtensions.h"

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <limits>

namespace Kestrel::Core::IDictionaryExtensions {
namespace {

/// Null is 0 and true is 1; fractions go to the nearest whole number, halves to the even one.
Decimal ToWholeNumber(const StoredValue& value) {
    // The unary plus promotes bool and narrow integers to int before the `Decimal` is made. Kinds
    // without a branch, such as lists, throw.
    return std::visit(
        [&]<class T>(const T& content) -> Decimal {
            if constexpr (std::same_as<T, std::monostate>)
                return 0;
            else if constexpr (std::same_as<T, std::string>)
                return Strings::ParseInt64(content);
            else if constexpr (std::same_as<T, Decimal>)
                return content.Round();
            else if constexpr (std::floating_point<T>)
                return Decimal(Math::Round(double(content)));
            else if constexpr (std::integral<T>)
                return Decimal(+content);
            else
                throw InvalidCastError("Cannot convert a " + value.TypeName() + " to a number.");
        },
        value.AsVariant());
}

template <class Integer>
Integer ToInteger(const StoredValue& value) {
    const Decimal number = ToWholeNumber(value);
    // Checked before narrowing: 3000000000 fits the 64-bit conversion but throws for int.
    if (number < std::numeric_limits<Integer>::min() || number > std::numeric_limits<Integer>::max())
        throw std::overflow_error(number.ToString() + " is out of range.");
    return Integer(number.ToInt64());
}

} // namespace

template <>
std::string Convert(const StoredValue& value) {
    return value.ToString();
}

template <>
int Convert(const StoredValue& value) {
    return ToInteger<int>(value);
}

template <>
std::int64_t Convert(const StoredValue& value) {
    return ToInteger<std::int64_t>(value);
}

template <>
bool Convert(const StoredValue& value) {
    if (const auto text = value.TryAs<std::string>()) {
        if (const std::optional<bool> flag = Strings::TryParseBool(*text))
            return *flag;
        throw std::invalid_argument("String was not recognized as a valid Boolean.");
    }
    // By its text, so that no fraction rounds to false.
    if (value.Is<float>() || value.Is<double>() || value.Is<Decimal>())
        return Strings::TryParseDouble(value.ToString()) != 0.0;
    // Null and zero are false, and other whole numbers true.
    return !ToWholeNumber(value).IsZero();
}

StoredValue Plain(const Json& json) {
    if (json.IsBool())
        return json.AsBool();
    // Asked before `IsNumber`, since a double cannot hold every 64-bit integer: 9007199254740993
    // would end in 2.
    if (json.IsInteger())
        return json.AsInt64();
    if (json.IsNumber())
        return json.AsDouble();
    if (json.IsString())
        return json.AsString();
    // A JSON null under an existing key therefore converts to 0 or false and does not give the
    // getter's default.
    return json.IsNull() ? StoredValue() : json.ToString();
}

} // namespace Kestrel::Core::IDictionaryExtensions
