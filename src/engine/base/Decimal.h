#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantor {

class Culture;

enum class Rounding { HalfToEven, HalfAwayFromZero, TowardZero, Floor, Ceiling };

/// A base-10 number: a sign, a 96-bit magnitude and a scale (digits after the point) from 0 to 28.
///
/// The scale is kept, and shows in the text: a sum has the larger scale and a product the sum of the scales, while a
/// quotient has no trailing zeros and at most 28 significant digits. Digits that do not fit are rounded half to even.
/// Too large a result throws `std::overflow_error`, a division by zero `std::domain_error`.
class Decimal {
public:
    static constexpr int MaxScale = 28;
    /// Low, middle and high word of the magnitude, then the flags: scale in bits 16-23, sign in bit 31.
    using Bits = std::array<std::uint32_t, 4>;
    using Magnitude = unsigned __int128;
    static constexpr Magnitude MaxMagnitude = (Magnitude(1) << 96) - 1;

    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer value) : Decimal(value < 0 ? -Magnitude(value) : Magnitude(value), 0, value < 0) {}
    /// Keeps 7 significant digits, without trailing zeros: 9.38f is exactly 9.38.
    explicit Decimal(float value);
    /// Keeps 15 significant digits, without trailing zeros.
    explicit Decimal(double value);

    constexpr Decimal(Magnitude magnitude, int scale, bool negative)
        : low(std::uint64_t(magnitude)), high(std::uint32_t(magnitude >> 64)), scale(std::uint8_t(scale)),
          negative(negative) {
        if (magnitude > MaxMagnitude || scale < 0 || scale > MaxScale)
            throw std::overflow_error("Value was either too large or too small for a Decimal.");
    }

    static constexpr Decimal MaxValue() { return {MaxMagnitude, 0, false}; }
    static constexpr Decimal MinValue() { return {MaxMagnitude, 0, true}; }

    /// Throws `std::invalid_argument` for flags that no decimal has.
    static Decimal FromBits(const Bits& bits);
    Bits GetBits() const;

    /// Accepts surrounding white space, a sign, group separators and one decimal separator; no exponent.
    static std::optional<Decimal> TryParse(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text, const Culture& culture);
    /// Throws `std::invalid_argument`.
    static Decimal Parse(std::string_view text);
    /// In the invariant culture, with every digit of the scale: "-1.50".
    std::string ToString() const;

    /// Towards zero; saturating.
    int ToInt() const;
    std::int64_t ToInt64() const;
    float ToFloat() const;
    double ToDouble() const;

    /// At most `decimals` digits after the point; a shorter scale stays as it is.
    Decimal Round(int decimals = 0, Rounding mode = Rounding::HalfToEven) const;
    Decimal Floor() const { return Round(0, Rounding::Floor); }
    Decimal Ceiling() const { return Round(0, Rounding::Ceiling); }
    Decimal Truncate() const { return Round(0, Rounding::TowardZero); }
    constexpr Decimal Abs() const { return {GetMagnitude(), scale, false}; }

    constexpr Magnitude GetMagnitude() const { return Magnitude(high) << 64 | low; }
    constexpr int Scale() const { return scale; }
    constexpr bool IsZero() const { return GetMagnitude() == 0; }
    /// -1, 0 or 1.
    constexpr int Sign() const { return IsZero() ? 0 : negative ? -1 : 1; }

    constexpr Decimal operator-() const { return {GetMagnitude(), scale, !negative && !IsZero()}; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    /// Has the sign of `a`.
    friend Decimal operator%(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    /// By value: 1.0 equals 1.
    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    std::uint64_t low = 0;
    std::uint32_t high = 0;
    std::uint8_t scale = 0;
    bool negative = false;
};

std::ostream& operator<<(std::ostream& stream, Decimal value);

/// `0.10_m` is exactly one tenth, with scale 2.
constexpr Decimal operator""_m(const char* digits) {
    Decimal::Magnitude magnitude = 0;
    int scale = 0;
    for (bool inFraction = false; *digits; ++digits) {
        if (*digits >= '0' && *digits <= '9') {
            magnitude = magnitude * 10 + unsigned(*digits - '0');
            scale += inFraction;
        } else if (*digits == '.') {
            inFraction = true;
        } else if (*digits != '\'') {
            throw std::invalid_argument("A decimal literal is digits and a point");
        }
    }
    return {magnitude, scale, false};
}

} // namespace Vantor
