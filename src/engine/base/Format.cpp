#include "engine/base/Format.h"

#include "engine/base/Culture.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace Vantor {
namespace {

constexpr int DefaultDecimals = 2;
constexpr int MaxWidth = 999;
constexpr int SmallestPlainExponent = -4;

[[noreturn]] void ThrowMalformed(std::string_view pattern) {
    throw std::invalid_argument("Malformed format: " + std::string(pattern));
}

/// A number as its digits before and after the point.
struct Digits {
    /// From "-12.50".
    explicit Digits(std::string_view text) : negative(text.starts_with('-')) {
        const std::vector<std::string> halves = Strings::Split(text.substr(negative), '.');
        whole = halves[0];
        fraction = halves.size() > 1 ? halves[1] : "";
    }

    void MovePointRight(int places) {
        std::string all = whole + fraction;
        const int point = int(whole.size()) + places;
        all.append(std::size_t(std::max(0, point - int(all.size()))), '0');
        all.insert(0, std::size_t(std::max(0, -point)), '0');
        whole = all.substr(0, std::size_t(std::max(0, point)));
        fraction = all.substr(whole.size());
    }

    /// To exactly that many decimals, halves away from zero.
    void Round(std::size_t decimals) {
        const bool up = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        if (!up)
            return;
        std::string all = "0" + whole + fraction;
        const std::size_t raised = all.find_last_not_of('9');
        ++all[raised];
        std::fill(all.begin() + std::ptrdiff_t(raised) + 1, all.end(), '0');
        whole = all.substr(0, whole.size() + 1);
        fraction = all.substr(whole.size());
    }

    void DropTrailingZeros(std::size_t keptDecimals) {
        while (fraction.size() > keptDecimals && fraction.back() == '0')
            fraction.pop_back();
    }

    std::string Write(const Culture::NumberFormat& format, std::size_t wholeDigits = 1, bool grouped = false) const {
        std::string text = Strings::TrimStart(whole, "0");
        const bool isZero = text.empty() && fraction.find_first_not_of('0') == std::string::npos;
        text.insert(0, wholeDigits - std::min(wholeDigits, text.size()), '0');
        if (grouped)
            for (int end = int(text.size()) - format.firstGroupSize; end > 0; end -= format.otherGroupSize)
                text.insert(std::size_t(end), format.groupSeparator);
        if (!fraction.empty())
            text += format.decimalSeparator + fraction;
        return negative && !isZero ? format.negativeSign + text : text;
    }

    bool negative;
    std::string whole;
    std::string fraction;
};

/// "000", "#,0.0#": a 0 is a digit that always shows, a # one that shows when it matters.
std::string WritePicture(Digits digits, std::string_view picture, const Culture::NumberFormat& format) {
    if (picture.find_first_not_of("0#,.") != std::string_view::npos)
        ThrowMalformed(picture);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    digits.Round(fraction.size());
    digits.DropTrailingZeros(std::size_t(std::ranges::count(fraction, '0')));
    return digits.Write(format, std::size_t(std::ranges::count(whole, '0')), Strings::Contains(whole, ","));
}

std::string WriteNumber(Digits digits, std::string_view style, const Culture::NumberFormat& format) {
    if (style.empty() || style == "G" || style == "R")
        return digits.Write(format);
    const std::optional<int> precision = Strings::TryParseInt(style.substr(1));
    if (!std::isalpha(static_cast<unsigned char>(style[0])))
        return WritePicture(digits, style, format);
    if (style.size() > 1 && (!precision || *precision < 0 || *precision > MaxWidth))
        ThrowMalformed(style);

    const int letter = std::toupper(static_cast<unsigned char>(style[0]));
    if (letter == 'N' || letter == 'F') {
        digits.Round(std::size_t(precision.value_or(DefaultDecimals)));
        return digits.Write(format, 1, letter == 'N');
    }
    const int width = std::max(1, precision.value_or(1));
    if (letter == 'D' && digits.fraction.empty())
        return digits.Write(format, std::size_t(width));
    if (letter == 'X' && digits.fraction.empty() && !digits.negative) {
        const std::string hex = fmt::format("{:0{}x}", std::stoull(digits.whole), width);
        return style[0] == 'X' ? Strings::ToUpper(hex) : hex;
    }
    ThrowMalformed(style);
}

template <class Real>
std::string Scientific(Real value, int significantDigits) {
    return fmt::format("{:.{}e}", value, significantDigits - 1);
}

template <class Real>
std::string WriteReal(Real value, std::string_view style, const Culture::NumberFormat& format) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";

    int significantDigits = std::same_as<Real, float> ? 7 : 15;
    if (style == "R" && Real(Strings::TryParseDouble(Scientific(value, significantDigits)).value_or(0)) != value)
        significantDigits = std::numeric_limits<Real>::max_digits10;
    const std::vector<std::string> parts = Strings::Split(Scientific(value, significantDigits), 'e');
    const int exponent = Strings::ParseInt(parts[1]);
    Digits digits(parts[0]);
    digits.DropTrailingZeros(0);

    const bool isGeneral = style.empty() || style == "G" || style == "R";
    if (isGeneral && (exponent >= significantDigits || exponent < SmallestPlainExponent))
        return digits.Write(format) + "E" + parts[1];
    digits.MovePointRight(exponent);
    return WriteNumber(digits, style, format);
}

/// `item` is what stands between the braces.
std::string WriteItem(std::string_view item, std::span<const FormatArgument> arguments, const Culture& culture) {
    const std::string_view place = item.substr(0, item.find(':'));
    const std::string_view style = item.substr(std::min(place.size() + 1, item.size()));
    const std::size_t comma = place.find(',');
    const auto index = Strings::TryParseInt(place.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : Strings::TryParseInt(place.substr(comma + 1));
    if (!index || std::size_t(*index) >= arguments.size() || !width || *width < -MaxWidth || *width > MaxWidth)
        ThrowMalformed("{" + std::string(item) + "}");

    std::string text = arguments[std::size_t(*index)].ToString(style, culture);
    if (*width == 0)
        return text;
    const std::string padding(std::size_t(std::max(0, std::abs(*width) - Utf8::Length(text))), ' ');
    return *width > 0 ? padding + text : text + padding;
}

} // namespace

std::string FormatArgument::ToString(std::string_view format, const Culture& culture) const {
    if (const auto* number = std::get_if<Decimal>(&value))
        return WriteNumber(Digits(number->ToString()), format, culture.Numbers());
    if (const auto* number = std::get_if<float>(&value))
        return WriteReal(*number, format, culture.Numbers());
    if (const auto* number = std::get_if<double>(&value))
        return WriteReal(*number, format, culture.Numbers());
    if (const auto* date = std::get_if<DateTime>(&value))
        return format.empty() ? date->ToString() : date->ToString(format);
    return std::get<std::string>(value);
}

std::string FormatList(const Culture* culture, std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        if (character != '{' && character != '}') {
            text += character;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == character) {
            text += pattern[++i];
        } else {
            const std::size_t end = pattern.find('}', i);
            if (character == '}' || end == std::string_view::npos)
                ThrowMalformed(pattern);
            text += WriteItem(pattern.substr(i + 1, end - i - 1), arguments, culture ? *culture : Culture::Invariant());
            i = end;
        }
    }
    return text;
}

std::string ToText(const FormatArgument& value, std::string_view format) {
    return value.ToString(format, Culture::Invariant());
}

} // namespace Vantor
