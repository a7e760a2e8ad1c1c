#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

/// Every conversion to an integer here saturates, and turns NaN into 0.
namespace Vantor::Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// Towards zero.
template <std::integral Integer>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= double(Limits::max()))
        return Limits::max();
    if (value <= double(Limits::min()))
        return Limits::min();
    return value == value ? Integer(value) : 0;
}

/// Towards zero.
constexpr int ToInt(double value) {
    return Saturate<int>(value);
}

constexpr std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

/// The sum, held at the integer's limits instead of wrapping.
template <std::integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b) {
    Integer sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

/// Halves go to the even neighbour.
template <std::floating_point Real>
Real Round(Real value) {
    return std::nearbyint(value);
}

/// Scales, rounds half to even and scales back.
inline double Round(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    return Round(value * factor) / factor;
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(Round(value));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Unlike `std::clamp` it is defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Equal to within a millionth of the larger one.
inline bool Approximately(float a, float b) {
    constexpr float Smallest = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Smallest);
}

/// Where `value` lies between the two, from 0 to 1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to < from ? -maxStep : maxStep);
}

/// Wraps into 0..length, also from below.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// Goes from 0 to `length` and back as `value` grows.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

} // namespace Vantor::Math
