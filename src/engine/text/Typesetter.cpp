#include "engine/text/Typesetter.h"

#include "engine/base/Process.h"
#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <pango/pangocairo.h>
#include <vector>

namespace Vantor::Typesetter {
namespace {

/// Smaller than this share of the style's size, text is no longer pleasant to read.
constexpr float SmallestShare = 0.55f;
constexpr float ShrinkStep = 0.94f;
/// From the top of a line to its baseline, in font sizes: it centres Latin capitals and Chinese characters.
constexpr float Ascent = 1.02f;
constexpr float Tolerance = 0.5f;
/// Bounds the work that a text from outside can cause.
constexpr std::size_t LongestText = 4096;

struct Script {
    std::string_view language;
    const char* tag;
    /// The forms of Chinese characters that its readers expect.
    const char* hanVariant = "SC";
    bool rightToLeft = false;
};

constexpr Script Scripts[] = {
    {"Chinese_Simplified", "zh-cn"},
    {"Chinese_Traditional", "zh-hk", "HK"},
    {"Chinese_Taiwan", "zh-tw", "TC"},
    {"Japanese", "ja", "JP"},
    {"Korean", "ko", "KR"},
    {"Thai", "th"},
    {"Arabic", "ar", "SC", true},
    {"Farsi", "fa", "SC", true},
};

Script ScriptOf(const std::string& language) {
    for (const Script& script : Scripts)
        if (script.language == language)
            return script;
    return {language, "en"};
}

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

struct Fonts {
    Fonts() {
        // Without hinting, a line is as long in units at every pixel scale.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
    }

    Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
};

PangoContext* Context() {
    return Process::State<Fonts>().context.get();
}

float ToUnits(int pangoUnits) {
    return float(pangoUnits) / PANGO_SCALE;
}

bool IsRightToLeftLetter(gunichar character) {
    const GUnicodeScript script = g_unichar_get_script(character);
    return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW;
}

/// In a right-to-left language one such letter is enough, so that a sentence may start with a Latin name.
bool RunsRightToLeft(const char* text, const Script& script) {
    for (; *text; text = g_utf8_next_char(text)) {
        const gunichar character = g_utf8_get_char(text);
        if (g_unichar_isalpha(character) && (IsRightToLeftLetter(character) || !script.rightToLeft))
            return IsRightToLeftLetter(character);
    }
    return false;
}

/// A glyph where `Paragraph::Trace` would draw it, in units from the text's top left with y down.
struct PlacedGlyph {
    PangoFont* font;
    PangoGlyph glyph;
    double x;
    double y;
};

/// Attributes that choose or space glyphs but draw nothing of their own; Pango gives an ellipsis one of them.
constexpr PangoAttrType Undrawn[] = {PANGO_ATTR_LANGUAGE,      PANGO_ATTR_FALLBACK,     PANGO_ATTR_LETTER_SPACING,
                                     PANGO_ATTR_FONT_FEATURES, PANGO_ATTR_ALLOW_BREAKS, PANGO_ATTR_INSERT_HYPHENS,
                                     PANGO_ATTR_WORD,          PANGO_ATTR_SENTENCE};

/// Whether a run's glyphs are all drawn by tracing each on its own. Pango itself draws the box of a glyph the fonts
/// lack, and the lines, backgrounds and shapes of other attributes, and it moves shifted runs.
bool TracesGlyphByGlyph(const PangoGlyphItem& run) {
    for (const GSList* attributes = run.item->analysis.extra_attrs; attributes; attributes = attributes->next)
        if (std::ranges::find(Undrawn, static_cast<const PangoAttribute*>(attributes->data)->klass->type) ==
            std::end(Undrawn))
            return false;
    if (run.y_offset != 0 || run.start_x_offset != 0 || run.end_x_offset != 0 ||
        !pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.item->analysis.font)))
        return false;
    const PangoGlyphString& glyphs = *run.glyphs;
    for (int i = 0; i < glyphs.num_glyphs; ++i) {
        const PangoGlyphInfo& glyph = glyphs.glyphs[i];
        if (glyph.glyph != PANGO_GLYPH_EMPTY && ((glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) ||
                                                 glyph.glyph == PANGO_GLYPH_INVALID_INPUT || glyph.attr.is_color))
            return false;
    }
    return true;
}

/// A block broken into lines at the largest size that fits.
class Paragraph {
public:
    explicit Paragraph(const TextBlock& block) : block(block), script(ScriptOf(block.language)) {
        SetText();
        const float smallest = block.shrinks ? block.style.size * SmallestShare : block.style.size;
        Break(block.style.size);
        while (!Fits() && metrics.fontSize > smallest)
            Break(std::max(smallest, metrics.fontSize * ShrinkStep));
        if (!Fits())
            CutShort();
        metrics.lacksGlyph = pango_layout_get_unknown_glyphs_count(layout.get()) > 0;
    }

    const TextMetrics& Metrics() const { return metrics; }

    /// Everything the glyphs cover, from the text's top left with y down.
    Rect Ink() const {
        Rect ink{0, 0, metrics.size.x, metrics.size.y};
        for (int i = 0; i < metrics.lineCount; ++i) {
            PangoRectangle line;
            pango_layout_line_get_extents(Line(i), &line, nullptr);
            const Vector2 corner = LineOrigin(i) + Vector2{ToUnits(line.x), ToUnits(line.y)};
            ink = ink.Union({corner.x, corner.y, ToUnits(line.width), ToUnits(line.height)});
        }
        return ink;
    }

    /// Baselines land on whole pixels, which keeps small text crisp.
    void Trace(cairo_t* cairo, float pixelsPerUnit) const {
        for (int i = 0; i < metrics.lineCount; ++i) {
            const Vector2 origin = LineOrigin(i);
            cairo_move_to(cairo, origin.x, std::round(origin.y * pixelsPerUnit) / pixelsPerUnit);
            pango_cairo_layout_line_path(cairo, Line(i));
        }
    }

    /// The glyphs as `Trace` places them, in the lines' visual order; none if a line holds what only tracing it whole
    /// draws as it should.
    std::optional<std::vector<PlacedGlyph>> Glyphs(float pixelsPerUnit) const {
        std::vector<PlacedGlyph> placed;
        for (int i = 0; i < metrics.lineCount; ++i) {
            const Vector2 origin = LineOrigin(i);
            const double baseline = std::round(origin.y * pixelsPerUnit) / pixelsPerUnit;
            int runStart = 0;
            for (const GSList* runs = Line(i)->runs; runs; runs = runs->next) {
                const PangoGlyphItem& run = *static_cast<const PangoGlyphItem*>(runs->data);
                if (!TracesGlyphByGlyph(run))
                    return std::nullopt;
                int x = runStart;
                for (int g = 0; g < run.glyphs->num_glyphs; ++g) {
                    const PangoGlyphInfo& glyph = run.glyphs->glyphs[g];
                    if (glyph.glyph != PANGO_GLYPH_EMPTY)
                        placed.push_back({run.item->analysis.font, glyph.glyph,
                                          origin.x + double(x + glyph.geometry.x_offset) / PANGO_SCALE,
                                          baseline + double(glyph.geometry.y_offset) / PANGO_SCALE});
                    x += glyph.geometry.width;
                }
                runStart = x;
            }
        }
        return placed;
    }

private:
    void SetText() {
        const Owned<char, g_free> text(
            g_utf8_make_valid(block.text.data(), gssize(std::min(block.text.size(), LongestText))));
        metrics.rightToLeft = RunsRightToLeft(text.get(), script);

        PangoContext* context = Context();
        pango_context_set_language(context, pango_language_from_string(script.tag));
        pango_context_set_base_dir(context, metrics.rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        layout.reset(pango_layout_new(context));
        pango_layout_set_auto_dir(layout.get(), false);
        pango_layout_set_text(layout.get(), text.get(), -1);
        if (block.wraps)
            pango_layout_set_width(layout.get(), pango_units_from_double(std::max(block.box.x, 1.f)));

        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        for (const Markup::Span& span : block.bold) {
            PangoAttribute* bold = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
            bold->start_index = span.begin;
            bold->end_index = span.end;
            pango_attr_list_insert(attributes.get(), bold);
        }
        pango_layout_set_attributes(layout.get(), attributes.get());
    }

    void Break(float fontSize) {
        const std::string families =
            std::string("Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans CJK ") + script.hanVariant;
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), families.c_str());
        pango_font_description_set_weight(font.get(), block.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        // Half steps keep the number of loaded fonts small.
        pango_font_description_set_absolute_size(font.get(), std::floor(fontSize * 2) / 2 * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());

        metrics.fontSize = fontSize;
        MeasureLines(pango_layout_get_line_count(layout.get()));
    }

    void MeasureLines(int count) {
        metrics.lineCount = count;
        metrics.size = {0, float(count) * LineHeight * metrics.fontSize};
        for (int i = 0; i < count; ++i)
            metrics.size.x = std::max(metrics.size.x, LineWidth(i));
    }

    int LinesThatFit() const { return Typesetter::LinesThatFit(block.box.y, metrics.fontSize); }

    bool Fits() const { return metrics.size.x <= block.box.x + Tolerance && metrics.lineCount <= LinesThatFit(); }

    void CutShort() {
        metrics.overflows = true;
        if (!block.shrinks)
            return;
        const int lines = block.wraps ? std::max(1, LinesThatFit()) : 1;
        pango_layout_set_width(layout.get(), pango_units_from_double(std::max(block.box.x, 1.f)));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        pango_layout_set_height(layout.get(), -lines);
        MeasureLines(std::min(lines, pango_layout_get_line_count(layout.get())));
    }

    PangoLayoutLine* Line(int index) const { return pango_layout_get_line_readonly(layout.get(), index); }

    float LineWidth(int index) const {
        PangoRectangle logical;
        pango_layout_line_get_extents(Line(index), nullptr, &logical);
        return ToUnits(logical.width);
    }

    Vector2 LineOrigin(int index) const {
        return {(metrics.size.x - LineWidth(index)) * AlignmentShare(block),
                (float(index) * LineHeight + Ascent) * metrics.fontSize};
    }

    const TextBlock& block;
    Script script;
    Owned<PangoLayout, g_object_unref> layout;
    TextMetrics metrics;
};

/// The paragraph that `Measure` broke last, for the `Render` of the same block that usually follows at once: a new
/// text is measured before it is drawn, and breaking it is much of the cost of either.
struct LastMeasured {
    TextBlock block;
    std::optional<Paragraph> paragraph;
    /// The fonts' settings when it was broken: another language or direction since would break it anew.
    guint serial = 0;
};

/// Each byte's share of 255, looked up rather than divided for each pixel of each layer.
constexpr std::array<float, 256> Shares = [] {
    std::array<float, 256> shares{};
    for (std::size_t value = 0; value < shares.size(); ++value)
        shares[value] = float(value) / 255;
    return shares;
}();

/// As `std::lround` for a value from 0 to 255, inline: the part after the point of such a float is exact.
unsigned RoundedLevel(float value) {
    const unsigned whole = unsigned(value);
    return whole + (value - float(whole) >= 0.5f ? 1 : 0);
}

/// How much of each pixel a path covers, painted once and then laid in colour as often as needed.
class Coverage {
public:
    Coverage(int width, int height)
        : width(width), height(height), stride(cairo_format_stride_for_width(CAIRO_FORMAT_A8, width)),
          bytes(std::size_t(stride) * std::size_t(height)),
          surface(cairo_image_surface_create_for_data(bytes.data(), CAIRO_FORMAT_A8, width, height, stride)),
          cairo(cairo_create(surface.get())) {}

    /// Drawn in with the picture's own placing of the glyphs.
    cairo_t* Cairo() const { return cairo.get(); }

    void Finish() { cairo_surface_flush(surface.get()); }

    /// Adds a shape whose top left pixel lies at (x, y), as the union of two independent coverages.
    void Unite(const std::vector<std::uint8_t>& shape, int shapeWidth, int shapeHeight, int x, int y) {
        const int fromX = std::max(0, -x), toX = std::min(shapeWidth, width - x);
        for (int row = std::max(0, -y); row < std::min(shapeHeight, height - y); ++row) {
            const std::uint8_t* from = shape.data() + std::size_t(row) * std::size_t(shapeWidth);
            unsigned char* to = bytes.data() + std::size_t(y + row) * std::size_t(stride) + std::size_t(x);
            for (int column = fromX; column < toX; ++column) {
                const unsigned below = to[column], added = from[column];
                to[column] = (unsigned char)(below + ((255 - below) * added + 127) / 255);
            }
        }
    }

    /// The two rows that row `y` of the shape moved `down` pixels falls between, and how far it lies into the second.
    struct Between {
        const unsigned char* upper;
        const unsigned char* lower;
        float share;
    };
    Between RowsAt(int y, float down) const {
        const float from = float(y) - down, row = std::floor(from);
        return {Row(int(row)), Row(int(row) + 1), from - row};
    }

    /// At pixel `x` of such a row.
    static float At(const Between& rows, int x) {
        return Share(rows.upper, x) * (1 - rows.share) + Share(rows.lower, x) * rows.share;
    }

private:
    /// None outside the shape, where it covers nothing.
    const unsigned char* Row(int y) const {
        return y < 0 || y >= height ? nullptr : bytes.data() + std::size_t(y) * std::size_t(stride);
    }

    static float Share(const unsigned char* row, int x) { return row ? Shares[row[x]] : 0; }

    int width;
    int height;
    int stride;
    std::vector<unsigned char> bytes;
    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Owned<cairo_t, cairo_destroy> cairo;
};

/// The glyphs' own shape, and with the outline round them: the outline's stroke, the costliest part of a text, is
/// traced once though the shadow and the outline both take its shape.
struct GlyphShapes {
    Coverage filled;
    Coverage outlined;
};

void Trace(const Coverage& coverage, Vector2 corner, float pixelsPerUnit, const cairo_path_t* glyphs) {
    cairo_t* cairo = coverage.Cairo();
    cairo_translate(cairo, corner.x, corner.y);
    cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
    cairo_append_path(cairo, glyphs);
}

/// Each layer replaces what lies beneath it as far as it covers a pixel, so that a see-through colour does not darken
/// where the outline and the glyphs overlap.
void Lay(Image& image, Color color, const Coverage& coverage, float down) {
    if (color.a <= 0)
        return;
    const std::array<float, 4> own{color.b * color.a, color.g * color.a, color.r * color.a, color.a};
    for (int y = 0; y < image.height; ++y) {
        const Coverage::Between rows = coverage.RowsAt(y, down);
        if (!rows.upper && !rows.lower)
            continue;
        Pixel* pixels = image.pixels.data() + std::size_t(y) * std::size_t(image.width);
        for (int x = 0; x < image.width; ++x) {
            const float share = Coverage::At(rows, x);
            if (share <= 0)
                continue;
            Pixel& pixel = pixels[x];
            Pixel mixed = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const float below = Shares[pixel >> (8 * channel) & 0xff];
                const float value = below + (own[std::size_t(channel)] - below) * share;
                mixed |= Pixel(RoundedLevel(std::clamp(value, 0.f, 1.f) * 255)) << (8 * channel);
            }
            pixel = mixed;
        }
    }
}

void TraceWhole(GlyphShapes& shapes, const Paragraph& paragraph, Vector2 corner, float pixelsPerUnit, float outline) {
    cairo_t* filled = shapes.filled.Cairo();
    cairo_translate(filled, corner.x, corner.y);
    cairo_scale(filled, pixelsPerUnit, pixelsPerUnit);
    paragraph.Trace(filled, pixelsPerUnit);
    const Owned<cairo_path_t, cairo_path_destroy> glyphs(cairo_copy_path(filled));
    cairo_fill(filled);
    shapes.filled.Finish();
    if (outline > 0) {
        cairo_t* stroked = shapes.outlined.Cairo();
        Trace(shapes.outlined, corner, pixelsPerUnit, glyphs.get());
        cairo_set_line_join(stroked, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(stroked, 2 * outline);
        cairo_stroke_preserve(stroked);
        cairo_fill(stroked);
        shapes.outlined.Finish();
    }
}

/// From the glyphs traced for earlier texts, tracing only those that are new.
void Compose(GlyphShapes& shapes, const std::vector<PlacedGlyph>& glyphs, Vector2 corner, float pixelsPerUnit,
             float outline) {
    GlyphCache& cache = GlyphCache::Current();
    for (const PlacedGlyph& glyph : glyphs) {
        const GlyphCache::Placed placed =
            cache.Place(glyph.font, glyph.glyph, corner.x + double(pixelsPerUnit) * glyph.x,
                        corner.y + double(pixelsPerUnit) * glyph.y, pixelsPerUnit, outline);
        const GlyphCoverage& coverage = *placed.coverage;
        const int x = placed.x + coverage.left, y = placed.y + coverage.top;
        shapes.filled.Unite(coverage.filled, coverage.width, coverage.height, x, y);
        if (outline > 0)
            shapes.outlined.Unite(coverage.outlined, coverage.width, coverage.height, x, y);
    }
}

TextImage Draw(const TextBlock& block, float pixelsPerUnit, bool glyphByGlyph) {
    const LastMeasured& last = Process::State<LastMeasured>();
    std::optional<Paragraph> own;
    const bool measured = last.paragraph && last.serial == pango_context_get_serial(Context()) && last.block == block;
    const Paragraph& paragraph = measured ? *last.paragraph : own.emplace(block);
    const TextStyle& style = block.style;
    const float shrunk = paragraph.Metrics().fontSize / style.size;
    const float outline = style.outline * shrunk;
    const float shadow = style.shadow * shrunk;

    const Rect ink = paragraph.Ink();
    const auto toPixels = [&](float units) {
        return std::min(std::ceil((units + outline) * pixelsPerUnit) + 1, float(Image::LargestSide) / 2);
    };
    const Vector2 corner{toPixels(-ink.x), toPixels(-ink.y)};
    Image image(int(corner.x + toPixels(ink.Max().x)), int(corner.y + toPixels(ink.Max().y + shadow)));

    GlyphShapes shapes{{image.width, image.height}, {image.width, image.height}};
    const std::optional<std::vector<PlacedGlyph>> glyphs =
        glyphByGlyph ? paragraph.Glyphs(pixelsPerUnit) : std::nullopt;
    if (glyphs)
        Compose(shapes, *glyphs, corner, pixelsPerUnit, outline);
    else
        TraceWhole(shapes, paragraph, corner, pixelsPerUnit, outline);
    const Coverage& outlined = outline > 0 ? shapes.outlined : shapes.filled;

    Lay(image, style.shadowColor, outlined, shadow * pixelsPerUnit);
    Lay(image, style.outlineColor, outlined, 0);
    Lay(image, style.color, shapes.filled, 0);

    image.Unpremultiply(ToPixel((outline > 0 ? style.outlineColor : style.color).WithAlpha(0)));
    return {std::move(image), corner};
}

} // namespace

TextMetrics Measure(const TextBlock& block) {
    if (block.text.empty())
        return {.fontSize = block.style.size};
    LastMeasured& last = Process::State<LastMeasured>();
    last.paragraph.reset();
    last.block = block;
    last.paragraph.emplace(last.block);
    last.serial = pango_context_get_serial(Context());
    return last.paragraph->Metrics();
}

int LinesThatFit(float height, float fontSize) {
    const float air = (LineHeight - 1) * fontSize / 2;
    return int((height + air + Tolerance) / (LineHeight * fontSize));
}

TextImage Render(const TextBlock& block, float pixelsPerUnit) {
    return Draw(block, pixelsPerUnit, true);
}

TextImage RenderTracedWhole(const TextBlock& block, float pixelsPerUnit) {
    return Draw(block, pixelsPerUnit, false);
}

float AlignmentShare(const TextBlock& block) {
    switch (block.style.align) {
    case TextAlign::Left:
        return 0;
    case TextAlign::Center:
        return 0.5f;
    case TextAlign::Right:
        return 1;
    case TextAlign::Automatic:
        break;
    }
    return ScriptOf(block.language).rightToLeft ? 1 : 0;
}

} // namespace Vantor::Typesetter
