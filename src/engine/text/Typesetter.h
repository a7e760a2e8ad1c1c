#pragma once

#include "engine/render/Image.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

#include <string>
#include <vector>

namespace Vantor {

/// A text and the box it has to fit. It wraps, and then shrinks, until it does.
struct TextBlock {
    /// UTF-8. Broken bytes are shown as replacement characters.
    std::string text;
    std::vector<Markup::Span> bold;
    TextStyle style;
    Vector2 box;
    bool wraps = true;
    bool shrinks = true;
    /// A column of the localization table: it chooses the fonts and the direction.
    std::string language;

    bool operator==(const TextBlock&) const = default;
};

struct TextMetrics {
    Vector2 size;
    float fontSize = 0;
    int lineCount = 0;
    /// It does not fit even at the smallest size, and is cut short.
    bool overflows = false;
    bool lacksGlyph = false;
    bool rightToLeft = false;
};

struct TextImage {
    Image image;
    /// Where the top left corner of the text's own rectangle is; outlines and tall letters reach beyond it.
    Vector2 corner;
};

/// Shapes, breaks and draws text. Lines break alike at every pixel scale.
namespace Typesetter {

/// The distance between lines, as a multiple of the font size. It is the same for every script.
constexpr float LineHeight = 1.3f;

TextMetrics Measure(const TextBlock& block);
/// How many lines of that font size a box of that height holds. The air above and below a line may stick out.
int LinesThatFit(float height, float fontSize);
/// Glyphs traced for earlier texts are reused, each at the nearest eighth of a pixel to its place.
TextImage Render(const TextBlock& block, float pixelsPerUnit);
/// Traces the whole text as one shape, which `Render` does too wherever its glyphs cannot be drawn one by one. A text
/// from `Render` is this one within a few levels at the edges of its glyphs.
TextImage RenderTracedWhole(const TextBlock& block, float pixelsPerUnit);
/// How much of the spare width lies to the left of a line: 0, 0.5 or 1.
float AlignmentShare(const TextBlock& block);

} // namespace Typesetter
} // namespace Vantor
