/*
 * Does base-10 arithmetic on 96-bit magnitudes. Sums and products are formed exactly in a 192-bit
 * Wide, and Fit then brings them back to 96 bits and at most 28 decimals with a single rounding.
 * Division and remainder work digit by digit in 128 bits instead. Parsed text and floating-point
 * values are gathered as digits with a scale and go through Fit as well, so they round and
 * overflow by the same rules.
 */
#include "engine/base/Decimal.h"

#include "engine/base/Culture.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace Vantor {
namespace {

using Magnitude = Decimal::Magnitude;

constexpr std::uint32_t SignFlag = 0x8000'0000;
constexpr std::uint32_t ScaleFlags = 0x00ff'0000;
constexpr int ScaleShift = 16;
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

constexpr Magnitude PowerOfTen(int exponent) {
    Magnitude power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// The largest number of 28 digits. MaxMagnitude has 29 but starts with a 7, so not every 29-digit
// quotient would fit.
constexpr Magnitude MaxQuotient = PowerOfTen(28) - 1;

[[noreturn]] void ThrowOverflow() {
    throw std::overflow_error("Value was either too large or too small for a Decimal.");
}

void CheckDivisor(Decimal divisor) {
    if (divisor.IsZero())
        throw std::domain_error("Attempted to divide by zero.");
}

/// 192 bits: room for a product, and for a magnitude brought to the largest scale.
struct Wide {
    Wide(Magnitude value) : Wide(value >> 64, std::uint64_t(value)) {}
    Wide(Magnitude high, std::uint64_t low) : high(high), low(low) {}

    static Wide Product(Magnitude a, Magnitude b) {
        const Magnitude aLow = std::uint64_t(a);
        const Magnitude bLow = std::uint64_t(b);
        // With factors of at most 96 bits the product stays below 2^192, so the upper part cannot
        // overflow its 128 bits.
        return Wide(aLow * bLow) + Wide(aLow * (b >> 64) + (a >> 64) * b, 0);
    }

    Wide operator+(Wide other) const {
        const std::uint64_t sum = low + other.low;
        // An unsigned sum that wrapped is smaller than its operands, and that comparison supplies
        // the carry.
        return {high + other.high + (sum < low), sum};
    }
    // Needs a left side that is not smaller than the right; the decimal operator+ picks the order
    // before it subtracts.
    Wide operator-(Wide other) const { return {high - other.high - (low < other.low), low - other.low}; }
    // Compares the members in the order of their declaration, so high has to stay before low.
    auto operator<=>(const Wide&) const = default;

    /// Divides by ten and returns the remainder.
    int DropDigit() {
        // The remainder of the upper part is below 10, so rest / 10 still fits into 64 bits.
        const Magnitude rest = high % 10 << 64 | low;
        high /= 10;
        low = std::uint64_t(rest / 10);
        return int(rest % 10);
    }

    // Loses bits once high reaches 2^64, so callers compare with MaxMagnitude first.
    Magnitude Narrow() const { return high << 64 | low; }

    Magnitude high;
    std::uint64_t low;
};

Wide AtScale(Decimal value, int scale) {
    // The scale must not be below the value's own: PowerOfTen gives 1 for a negative exponent and
    // the value would stay unscaled.
    return Wide::Product(value.GetMagnitude(), PowerOfTen(scale - value.Scale()));
}

Decimal Signed(Magnitude magnitude, int scale, bool negative) {
    return {magnitude, scale, negative && magnitude != 0};
}

/// Drops decimals, rounding once and half to even, until the magnitude is within `limit`. `inexact` says that the true
/// value lies a little above `magnitude`.
Decimal Fit(Wide magnitude, int scale, bool negative, bool inexact = false, Magnitude limit = Decimal::MaxMagnitude) {
    int dropped = 0;
    for (; scale > Decimal::MaxScale || (scale > 0 && magnitude > limit); --scale) {
        // Digits dropped earlier matter only for telling a tie from more than half. Cutting two
        // digits off 1250 leaves 12 with an exact half and keeps 12; 1251 is above half and gives
        // 13.
        inexact |= dropped != 0;
        dropped = magnitude.DropDigit();
    }
    if (magnitude > Decimal::MaxMagnitude)
        ThrowOverflow();
    Magnitude rounded = magnitude.Narrow();
    rounded += dropped > 5 || (dropped == 5 && (inexact || rounded % 2 == 1));
    // Rounding up can carry the magnitude to 2^96, one too many. With decimals left, one more
    // digit is dropped; at scale 0 the Decimal constructor throws.
    if (rounded > Decimal::MaxMagnitude && scale > 0)
        return Fit(rounded, scale, negative);
    return Signed(rounded, scale, negative);
}

Decimal WithoutTrailingZeros(Decimal value) {
    Magnitude magnitude = value.GetMagnitude();
    int scale = value.Scale();
    for (; scale > 0 && magnitude % 10 == 0; --scale)
        magnitude /= 10;
    return {magnitude, scale, value.Sign() < 0};
}

Decimal FromSignificantDigits(double value, int digits) {
    // The negated comparison also catches NaN. Values from about 7.9e28 up to 1e29 pass here and
    // are turned down by Fit.
    if (!(std::abs(value) < 1e29))
        ThrowOverflow();
    char text[32] = {};
    // The last byte is held back and stays zero, so that atoi finds an end to the exponent.
    std::to_chars(text, text + sizeof(text) - 1, std::abs(value), std::chars_format::scientific, digits - 1);
    Magnitude magnitude = 0;
    const char* position = text;
    for (; *position != 'e'; ++position)
        if (*position != '.')
            magnitude = magnitude * 10 + unsigned(*position - '0');
    // 9.38f prints as "9.380000e+00", which makes magnitude 9380000 and scale 6, then 9.38 without
    // its zeros. For large values the scale is negative and becomes zeros appended to the
    // magnitude.
    const int scale = digits - 1 - std::atoi(position + 1);
    return WithoutTrailingZeros(Fit(magnitude * PowerOfTen(-scale), std::max(scale, 0), value < 0));
}

bool RoundsAwayFromZero(Rounding mode, bool negative, Magnitude kept, Magnitude rest, Magnitude unit) {
    switch (mode) {
    case Rounding::HalfToEven:
        return 2 * rest > unit || (2 * rest == unit && kept % 2 == 1);
    case Rounding::HalfAwayFromZero:
        return 2 * rest >= unit;
    case Rounding::Floor:
        // For a negative number, down is away from zero: -1.5 goes to -2 here and to -1 under
        // Ceiling.
        return rest != 0 && negative;
    case Rounding::Ceiling:
        return rest != 0 && !negative;
    case Rounding::TowardZero:
        break;
    }
    return false;
}

bool Consume(std::string_view& text, std::string_view prefix) {
    // An empty prefix must not match: with an empty group separator, TryParse would loop without
    // moving on.
    const bool found = !prefix.empty() && text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

/// Collects digits of any length, keeping just enough of them to round correctly.
class DigitReader {
public:
    void Add(int digit, bool inFraction) {
        hasDigits = true;
        // By now there is at least one digit more than can be kept, so later ones only matter for
        // ties. Skipped whole digits leave the scale alone, but then the number is already too
        // large and Result gives nothing.
        if (magnitude > 10 * Decimal::MaxMagnitude || scale > Decimal::MaxScale) {
            inexact |= digit != 0;
            return;
        }
        magnitude = magnitude * 10 + unsigned(digit);
        scale += inFraction;
    }

    bool HasDigits() const { return hasDigits; }

    std::optional<Decimal> Result(bool negative) const {
        try {
            return hasDigits ? std::optional(Fit(magnitude, scale, negative, inexact)) : std::nullopt;
        } catch (const std::overflow_error&) {
            return std::nullopt;
        }
    }

private:
    Magnitude magnitude = 0;
    int scale = 0;
    bool inexact = false;
    bool hasDigits = false;
};

template <class Real>
Real ToReal(Decimal value) {
    // Going through text leaves one rounding, in from_chars; dividing the magnitude by a power of
    // ten could round several times.
    const std::string text = value.ToString();
    Real result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

template <class Integer>
Integer ToInteger(Decimal value) {
    using Limits = std::numeric_limits<Integer>;
    // A 96-bit magnitude fits a signed 128-bit integer with room for the sign, so the clamp sees
    // the exact value: 3000000000 becomes 2147483647 as an int.
    const auto whole = __int128(value.Truncate().GetMagnitude()) * value.Sign();
    return Integer(std::clamp<__int128>(whole, Limits::min(), Limits::max()));
}

} // namespace

Decimal::Decimal(float value) : Decimal(FromSignificantDigits(value, FloatDigits)) {}

Decimal::Decimal(double value) : Decimal(FromSignificantDigits(value, DoubleDigits)) {}

Decimal Decimal::FromBits(const Bits& bits) {
    const auto [lowWord, middleWord, highWord, flags] = bits;
    const int scale = int((flags & ScaleFlags) >> ScaleShift);
    if (flags & ~(SignFlag | ScaleFlags) || scale > MaxScale)
        throw std::invalid_argument("The flags are not those of a decimal.");
    return {Magnitude(highWord) << 64 | Magnitude(middleWord) << 32 | lowWord, scale, (flags & SignFlag) != 0};
}

Decimal::Bits Decimal::GetBits() const {
    const std::uint32_t flags = std::uint32_t(scale) << ScaleShift | (negative ? SignFlag : 0);
    return {std::uint32_t(low), std::uint32_t(low >> 32), high, flags};
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    return TryParse(text, Culture::Invariant());
}

std::optional<Decimal> Decimal::TryParse(std::string_view text, const Culture& culture) {
    const Culture::NumberFormat& format = culture.Numbers();
    // The view below points into this string, which therefore has to outlive the loop.
    const std::string trimmed = Strings::Trim(text);
    std::string_view rest = trimmed;
    const bool negative = !Consume(rest, "+") && (Consume(rest, "-") || Consume(rest, format.negativeSign));
    DigitReader digits;
    // "1,234.50" gives magnitude 123450 and scale 2. Group separators count only after a first
    // digit and before the decimal separator, and the sizes of the groups are not checked.
    for (bool inFraction = false; !rest.empty();) {
        if (rest[0] >= '0' && rest[0] <= '9') {
            digits.Add(rest[0] - '0', inFraction);
            rest.remove_prefix(1);
        } else if (!inFraction && Consume(rest, format.decimalSeparator)) {
            inFraction = true;
        } else if (inFraction || !digits.HasDigits() || !Consume(rest, format.groupSeparator)) {
            return std::nullopt;
        }
    }
    return digits.Result(negative);
}

Decimal Decimal::Parse(std::string_view text) {
    if (const auto value = TryParse(text))
        return *value;
    throw std::invalid_argument("Input string was not in a correct format.");
}

std::string Decimal::ToString() const {
    std::string reversed;
    Magnitude rest = GetMagnitude();
    // Runs on past the last digit until one stands before the point: magnitude 5 with scale 2
    // collects "50.0", which reversed is "0.05".
    for (int place = 0; rest != 0 || place <= scale; ++place, rest /= 10) {
        if (place == scale && scale > 0)
            reversed += '.';
        reversed += char('0' + int(rest % 10));
    }
    if (Sign() < 0)
        reversed += '-';
    return {reversed.rbegin(), reversed.rend()};
}

int Decimal::ToInt() const {
    return ToInteger<int>(*this);
}

std::int64_t Decimal::ToInt64() const {
    return ToInteger<std::int64_t>(*this);
}

float Decimal::ToFloat() const {
    return ToReal<float>(*this);
}

double Decimal::ToDouble() const {
    return ToReal<double>(*this);
}

Decimal Decimal::Round(int decimals, Rounding mode) const {
    if (decimals < 0)
        throw std::out_of_range("Cannot round to a negative number of decimals.");
    if (scale <= decimals)
        return *this;
    const Magnitude unit = PowerOfTen(scale - decimals);
    const Magnitude kept = GetMagnitude() / unit;
    // 2.345 to two decimals has unit 10, kept 234 and rest 5: a tie, and 234 is even, so 2.34 by
    // default.
    return Signed(kept + RoundsAwayFromZero(mode, negative, kept, GetMagnitude() % unit, unit), decimals, negative);
}

Decimal operator+(Decimal a, Decimal b) {
    const int scale = std::max(a.scale, b.scale);
    const Wide left = AtScale(a, scale);
    const Wide right = AtScale(b, scale);
    if (a.negative == b.negative)
        return Fit(left + right, scale, a.negative);
    // With unlike signs the smaller magnitude is taken from the larger, whose sign wins: 1.5 +
    // -2.25 is 225 - 150 at scale 2, so -0.75.
    return left < right ? Fit(right - left, scale, b.negative) : Fit(left - right, scale, a.negative);
}

Decimal operator-(Decimal a, Decimal b) {
    return a + -b;
}

Decimal operator*(Decimal a, Decimal b) {
    return Fit(Wide::Product(a.GetMagnitude(), b.GetMagnitude()), a.scale + b.scale, a.negative != b.negative);
}

Decimal operator/(Decimal a, Decimal b) {
    CheckDivisor(b);
    const Magnitude divisor = b.GetMagnitude();
    Magnitude quotient = a.GetMagnitude() / divisor;
    Magnitude rest = a.GetMagnitude() % divisor;
    int scale = a.scale - b.scale;
    // Long division, until it comes out or has one digit more than can be kept.
    const auto hasSpareDigit = [&] { return scale > Decimal::MaxScale || (scale > 0 && quotient > MaxQuotient); };
    // A negative scale has to be worked up to 0 even when nothing is left over. 1 / 0.25 starts as
    // 1 / 25 at scale -2, and two steps give 4 at scale 0.
    for (; scale < 0 || (rest != 0 && !hasSpareDigit()); ++scale) {
        if (quotient > Decimal::MaxMagnitude)
            ThrowOverflow();
        quotient = quotient * 10 + rest * 10 / divisor;
        rest = rest * 10 % divisor;
    }
    // The remainder is passed on as inexact, so that a spare digit 5 with more behind it rounds up
    // and is not taken for a tie.
    return WithoutTrailingZeros(Fit(quotient, scale, a.negative != b.negative, rest != 0, MaxQuotient));
}

Decimal operator%(Decimal a, Decimal b) {
    CheckDivisor(b);
    const int scale = std::max(a.scale, b.scale);
    const Wide divisor = AtScale(b, scale);
    // Only a divisor that was scaled up can get this large. The common scale is then that of a,
    // whose magnitude is smaller, so a itself is the remainder.
    if (divisor > Decimal::MaxMagnitude)
        return a;
    Magnitude rest = a.GetMagnitude() % divisor.Narrow();
    // Reducing after each added digit keeps the numbers small: 5 % 0.3 has divisor 3, starts with
    // 5 % 3 = 2, and 20 % 3 = 2 gives 0.2.
    for (int place = a.scale; place < scale; ++place)
        rest = rest * 10 % divisor.Narrow();
    return Signed(rest, scale, a.negative);
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
    if (a.Sign() != b.Sign())
        return a.Sign() <=> b.Sign();
    const int scale = std::max(a.scale, b.scale);
    // Both signs agree here, and of two negative numbers the one with the larger magnitude is the
    // smaller, hence the swap.
    return a.negative ? AtScale(b, scale) <=> AtScale(a, scale) : AtScale(a, scale) <=> AtScale(b, scale);
}

std::ostream& operator<<(std::ostream& stream, Decimal value) {
    return stream << value.ToString();
}

} // namespace Vantor
