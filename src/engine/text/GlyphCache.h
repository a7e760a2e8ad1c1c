#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <pango/pango.h>
#include <unordered_map>
#include <vector>

namespace Vantor {

/// How much of each pixel one glyph covers, filled and with the outline round it, 0 to 255.
struct GlyphCoverage {
    /// Of its top left pixel, from the pixel where the glyph's origin lies.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> filled;
    /// Empty where there is no outline: the filled coverage is then the outlined one.
    std::vector<std::uint8_t> outlined;
};

/// The glyphs that texts were set in, each traced once at each eighth-pixel position, so that a changing number is
/// put together from the digits it was drawn with before. Only the thread that sets text uses it, as it does the
/// fonts.
class GlyphCache {
public:
    static constexpr std::size_t MostGlyphs = 4096;
    /// Of both coverages together.
    static constexpr std::size_t MostBytes = 4'000'000;
    /// A glyph lands on the nearest of this many positions to a pixel, across and down: an eighth of a pixel is too
    /// little to see, and few enough places for a digit to be traced at all of them soon.
    static constexpr int Steps = 8;

    /// Where a glyph's coverage is to be laid, and what it is.
    struct Placed {
        std::shared_ptr<const GlyphCoverage> coverage;
        /// The pixel where the glyph's origin lies.
        int x = 0;
        int y = 0;
    };

    static GlyphCache& Current();

    GlyphCache() = default;
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;
    ~GlyphCache();

    /// The glyph of that font whose origin lies at (x, y) in pixels, at that scale of units to pixels and with an
    /// outline that wide in units. It is traced only if it was not among the latest.
    Placed Place(PangoFont* font, std::uint32_t glyph, double x, double y, float pixelsPerUnit, float outline);

    std::size_t GlyphCount() const { return glyphs.size(); }
    std::size_t ByteCount() const { return byteCount; }

private:
    struct Key {
        /// The cache holds a reference to it, so that no other font can come to have its address.
        PangoFont* font;
        std::uint32_t glyph;
        float pixelsPerUnit;
        float outline;
        int stepX;
        int stepY;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        std::shared_ptr<const GlyphCoverage> coverage;
    };

    void Keep(const Key& key, std::shared_ptr<const GlyphCoverage> coverage);
    void Drop();

    std::list<Entry> glyphs; // the latest first
    std::unordered_map<Key, std::list<Entry>::iterator, Hash> index;
    std::size_t byteCount = 0;
};

} // namespace Vantor
