/*
 * Traces single glyphs into 8-bit coverage with cairo and keeps the latest ones. Place splits a
 * position into a whole pixel and a step within it, looks up the step with the font, glyph, scale
 * and outline, and on a miss has a Tracer paint the glyph and Keep store it. A list in order of
 * last use and an index of iterators into it hold the same entries, so Keep and Drop change both,
 * along with the byte count and the font references.
 */
#include "engine/text/GlyphCache.h"

#include "engine/base/Process.h"

#include <bit>
#include <cmath>
#include <pango/pangocairo.h>

namespace Vantor {
namespace {

/// The pixels outside a glyph's bounds that are cleared all the same, so that an edge rounded outwards stays inside.
constexpr int Margin = 1;

/// The text's own scale and joins, with the glyph's origin at `(x, y)` in pixels.
void SetUp(cairo_t* cairo, double x, double y, float pixelsPerUnit, cairo_scaled_font_t* font, float outline) {
    // Moving before scaling keeps x and y in pixels, while all that follows, the line width
    // included, is in units.
    cairo_translate(cairo, x, y);
    cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
    cairo_set_scaled_font(cairo, font);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // Half of a stroke falls inside the path, so the doubled width leaves `outline` units outside
    // it.
    cairo_set_line_width(cairo, 2 * outline);
}

// Paints one glyph at one shift within a pixel. Bound has to run before Paint, which draws by the
// corner and size it sets. The scaled font belongs to the PangoFont, which must outlive the
// tracer.
class Tracer {
public:
    Tracer(PangoFont* font, std::uint32_t glyph, double shiftX, double shiftY, float pixelsPerUnit, float outline)
        : font(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font))), glyph{glyph, 0, 0}, shiftX(shiftX),
          shiftY(shiftY), pixelsPerUnit(pixelsPerUnit), outline(outline) {}

    std::shared_ptr<const GlyphCoverage> Trace() {
        auto coverage = std::make_shared<GlyphCoverage>();
        if (!Bound(*coverage))
            return coverage;
        coverage->filled = Paint(*coverage, false);
        if (outline > 0)
            coverage->outlined = Paint(*coverage, true);
        return coverage;
    }

private:
    /// False for a glyph that covers nothing, such as a space.
    bool Bound(GlyphCoverage& coverage) const {
        // Path extents do not depend on the surface's size, so one pixel is enough to measure
        // with.
        cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* cairo = cairo_create(probe);
        SetUp(cairo, shiftX, shiftY, pixelsPerUnit, font, outline);
        cairo_glyph_path(cairo, &glyph, 1);
        double left, top, right, bottom;
        if (outline > 0)
            cairo_stroke_extents(cairo, &left, &top, &right, &bottom);
        else
            cairo_fill_extents(cairo, &left, &top, &right, &bottom);
        cairo_user_to_device(cairo, &left, &top);
        cairo_user_to_device(cairo, &right, &bottom);
        cairo_destroy(cairo);
        cairo_surface_destroy(probe);
        // Put as a negation so that bounds that are not numbers count as empty too.
        if (!(right > left && bottom > top))
            return false;
        coverage.left = int(std::floor(left)) - Margin;
        coverage.top = int(std::floor(top)) - Margin;
        // Widened to cairo's stride, so that the width is also the distance between rows. Bounds
        // from 2.3 to 9.6 give a left of 1 and a width of 11 - 1 = 10, which the 4-byte alignment
        // makes 12.
        coverage.width = cairo_format_stride_for_width(CAIRO_FORMAT_A8, int(std::ceil(right)) + Margin - coverage.left);
        coverage.height = int(std::ceil(bottom)) + Margin - coverage.top;
        return true;
    }

    std::vector<std::uint8_t> Paint(const GlyphCoverage& coverage, bool outlined) const {
        std::vector<std::uint8_t> bytes(std::size_t(coverage.width) * std::size_t(coverage.height));
        // Cairo draws straight into `bytes`, so the vector must not be resized while the surface
        // exists.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(bytes.data(), CAIRO_FORMAT_A8, coverage.width,
                                                                       coverage.height, coverage.width);
        cairo_t* cairo = cairo_create(surface);
        SetUp(cairo, shiftX - coverage.left, shiftY - coverage.top, pixelsPerUnit, font, outline);
        cairo_glyph_path(cairo, &glyph, 1);
        // The stroke keeps the path so that the fill can follow: the outlined coverage holds the
        // glyph's inside as well as its rim.
        if (outlined)
            cairo_stroke_preserve(cairo);
        cairo_fill(cairo);
        cairo_destroy(cairo);
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
        return bytes;
    }

    cairo_scaled_font_t* font;
    cairo_glyph_t glyph;
    double shiftX;
    double shiftY;
    float pixelsPerUnit;
    float outline;
};

std::size_t BytesOf(const GlyphCoverage& coverage) {
    return coverage.filled.size() + coverage.outlined.size();
}

} // namespace

GlyphCache& GlyphCache::Current() {
    return Process::State<GlyphCache>();
}

GlyphCache::~GlyphCache() {
    while (!glyphs.empty())
        Drop();
}

std::size_t GlyphCache::Hash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>()(key.font);
    // The last part numbers the 64 positions within a pixel: steps 3 and 5 give 3 * 8 + 5 = 29.
    for (const std::uint32_t part :
         {key.glyph, std::bit_cast<std::uint32_t>(key.pixelsPerUnit), std::bit_cast<std::uint32_t>(key.outline),
          std::uint32_t(key.stepX * Steps + key.stepY)})
        hash = (hash ^ part) * 0x100000001b3ull;
    return hash;
}

GlyphCache::Placed GlyphCache::Place(PangoFont* font, std::uint32_t glyph, double x, double y, float pixelsPerUnit,
                                     float outline) {
    // Rounding before the split lets a position carry into the next pixel: 2.97 is 24 steps, so
    // pixel 3 and step 0. The floor keeps steps from 0 to 7 below zero too: -0.3 is -2 steps, so
    // pixel -1 and step 6.
    const double stepsX = std::round(x * Steps), stepsY = std::round(y * Steps);
    const double wholeX = std::floor(stepsX / Steps), wholeY = std::floor(stepsY / Steps);
    const Key key{font, glyph, pixelsPerUnit, outline, int(stepsX - wholeX * Steps), int(stepsY - wholeY * Steps)};
    Placed placed{nullptr, int(wholeX), int(wholeY)};
    if (const auto known = index.find(key); known != index.end()) {
        // Splicing leaves the iterator valid, so the index needs no change.
        glyphs.splice(glyphs.begin(), glyphs, known->second);
        placed.coverage = glyphs.front().coverage;
        return placed;
    }
    // Traced at the rounded step and not at the exact position, so that it fits each later call
    // with the same key.
    placed.coverage =
        Tracer(font, glyph, double(key.stepX) / Steps, double(key.stepY) / Steps, pixelsPerUnit, outline).Trace();
    Keep(key, placed.coverage);
    return placed;
}

void GlyphCache::Keep(const Key& key, std::shared_ptr<const GlyphCoverage> coverage) {
    g_object_ref(key.font);
    byteCount += BytesOf(*coverage);
    glyphs.push_front({key, std::move(coverage)});
    index.emplace(key, glyphs.begin());
    // The new entry is at the front and would go last. A coverage larger than MostBytes empties
    // the cache, itself included, but Place still holds it for the caller.
    while (glyphs.size() > MostGlyphs || byteCount > MostBytes)
        Drop();
}

void GlyphCache::Drop() {
    // A reference into the list, so the node may go only after its size, key and font have been
    // used.
    const Entry& last = glyphs.back();
    byteCount -= BytesOf(*last.coverage);
    index.erase(last.key);
    g_object_unref(last.key.font);
    glyphs.pop_back();
}

} // namespace Vantor
