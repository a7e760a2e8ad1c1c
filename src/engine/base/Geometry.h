#pragma once

#include <algorithm>
#include <cmath>

namespace Vantor {

struct Vector2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    /// The zero vector stays zero.
    Vector2 Normalized() const { return Length() > 0 ? *this / Length() : Vector2{}; }

    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    bool operator==(const Vector2&) const = default;
};

/// A point with a depth: y is up, and a smaller z is nearer to the viewer.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vector3(Vector2 point, float z = 0) : x(point.x), y(point.y), z(z) {}

    Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }

    Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    bool operator==(const Vector3&) const = default;
};

/// Straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vector2 a, Vector2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool Overlaps(const Rect& other) const {
        return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height &&
               other.y <= y + height;
    }
    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vector2 low{std::max(x, other.x), std::max(y, other.y)};
        const Vector2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        return {low.x, low.y, std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)};
    }
    Rect Union(const Rect& other) const {
        return Between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    /// Flat, at that depth.
    static Bounds Around(const Rect& area, float z) { return {{area.Center(), z}, area.Size()}; }

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    Rect Area() const { return {Min().x, Min().y, size.x, size.y}; }
    bool Contains(Vector3 point) const {
        return Area().Contains(point.XY()) && point.z >= Min().z && point.z <= Max().z;
    }
};

/// Maps an object's own space to its parent's or the world's. Depth only adds up.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector3 origin;

    Vector2 Direction(Vector2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vector3 Point(Vector3 point) const { return origin + Vector3(Direction(point.XY()), point.z); }

    /// The axis-aligned box around the mapped rectangle.
    Rect Box(const Rect& rect) const {
        const Vector2 size{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                           std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
        const Vector2 corner = Point(rect.Center()).XY() - size / 2;
        return {corner.x, corner.y, size.x, size.y};
    }

    /// A mapping that has collapsed (scale 0) gives the origin.
    Vector3 InversePoint(Vector3 point) const {
        const Vector3 offset = point - origin;
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0)
            return {0, 0, offset.z};
        return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
                (offset.y * xAxis.x - offset.x * xAxis.y) / determinant, offset.z};
    }

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

/// `t` is clamped to 0..1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.f, 1.f);
}

inline Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

inline Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return {Lerp(from.XY(), to.XY(), t), Lerp(from.z, to.z, t)};
}

inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace Vantor
