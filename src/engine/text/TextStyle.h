#pragma once

#include "engine/base/Geometry.h"

namespace Vantor {

/// `Automatic` is right for Arabic and Farsi, and left otherwise.
enum class TextAlign { Automatic, Left, Center, Right };

/// How text looks. Lengths are in interface units.
struct TextStyle {
    float size = 20;
    Color color = Color::White();
    bool bold = false;
    float outline = 0;
    Color outlineColor = Color::Clear();
    /// How far the shadow falls below the text.
    float shadow = 0;
    Color shadowColor = Color::Clear();
    TextAlign align = TextAlign::Center;

    constexpr TextStyle Sized(float newSize) const {
        TextStyle style = *this;
        style.size = newSize;
        return style;
    }
    constexpr TextStyle Colored(Color newColor) const {
        TextStyle style = *this;
        style.color = newColor;
        return style;
    }
    constexpr TextStyle Aligned(TextAlign newAlign) const {
        TextStyle style = *this;
        style.align = newAlign;
        return style;
    }
    bool operator==(const TextStyle&) const = default;
};

} // namespace Vantor
