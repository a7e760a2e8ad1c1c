#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"

#include <span>
#include <variant>

namespace Vantor {

/// One value for `Format`: a text, a bool ("True"), a number, an enum (as its number), a date, or anything with a
/// `ToString()`.
class FormatArgument {
public:
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text ? text : "")) {}
    FormatArgument(char character) : value(std::string(1, character)) {}
    template <std::same_as<bool> Bool>
    FormatArgument(Bool flag) : value(std::string(flag ? "True" : "False")) {}
    template <class Integer>
    requires(std::integral<Integer> && !std::same_as<Integer, bool>) FormatArgument(Integer number)
        : value(Decimal(number)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum number) : value(Decimal(std::int64_t(number))) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(Decimal number) : value(number) {}
    FormatArgument(DateTime date) : value(date) {}
    template <class T>
    requires requires(const T& object) { std::string(object.ToString()); }
    FormatArgument(const T& object) : value(std::string(object.ToString())) {}

    std::string ToString(std::string_view format, const Culture& culture) const;

private:
    std::variant<std::string, Decimal, float, double, DateTime> value;
};

/// Null means the invariant culture.
std::string FormatList(const Culture* culture, std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the items "{index}", "{index,width}" and "{index:format}" in the invariant culture; "{{" and "}}" are braces.
/// A malformed pattern or an index without an argument throws `std::invalid_argument`.
///
/// Number formats: N2 (grouped), F2 (fixed), D2 (zero-padded), X2 and x2 (hexadecimal), R (reads back exactly), or a
/// picture such as "000" and "#,0.0#". Halves round away from zero. Without a format a float shows up to 7 digits and
/// a double up to 15. Dates take the patterns of `DateTime::ToString`.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatList(nullptr, pattern, list);
}

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... arguments) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatList(&culture, pattern, list);
}

/// One value in the invariant culture: `ToText(1.5f)`, `ToText(7, "D2")`.
std::string ToText(const FormatArgument& value, std::string_view format = {});

} // namespace Vantor
