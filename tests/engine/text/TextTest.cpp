/*
 * Checks text on its way from the translation table to finished pixels: lookup with fallbacks,
 * markup escaping, wrapping and shrinking inside a box, and the caches of glyphs and of whole
 * texts. Most layout tests pass a small text block to Typesetter and look at its metrics. The
 * picture tests take RenderTracedWhole as the reference that Render, which assembles a text from
 * cached glyphs, has to match closely, or exactly where it cannot assemble.
 */
#include "engine/text/GlyphCache.h"
#include "engine/text/Localization.h"
#include "engine/text/TextCache.h"
#include "support/EngineTest.h"

namespace Vantor {
namespace {

using TextTest = Testing::EngineTest;

TextBlock Block(std::string text, Vector2 box, std::string language = "English") {
    return {.text = std::move(text), .style = {.size = 20}, .box = box, .language = std::move(language)};
}

TEST_F(TextTest, TheTableReadsQuotedCellsAndLineBreaks) {
    // Puts the awkward cases in one table: a byte order mark, a blank line, mixed line endings,
    // doubled quotes, a comma and a real line break inside quoted cells, and an empty last cell.
    Localization::LoadCsv("\xEF\xBB\xBFKey,English,German\r\n\r\n"
                          "quote,\"Say \"\"hi\"\", then go\",\"a\nb\"\r\n"
                          "lines,one\\ntwo,\n");
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(Localization::Get("quote"), "Say \"hi\", then go");
    EXPECT_EQ(Localization::GetIn("German", "quote"), "a\nb");
    // The cell holds a backslash and an "n" as two characters, which reading turns into one line
    // break.
    EXPECT_EQ(Localization::Get("lines"), "one\ntwo");
}

TEST_F(TextTest, AMissingTextFallsBackToEnglishThenItsKeyWithOneWarning) {
    Localization::LoadCsv("Key,English,German\nyes,Yes,Ja\nno,No,\n");
    Localization::SetLanguage("German");
    // The second round repeats the same lookups, so a warning given per lookup rather than per key
    // would be counted twice below.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(Localization::Get("yes"), "Ja");
        EXPECT_EQ(Localization::Get("no"), "No");
        EXPECT_EQ(Localization::Get("maybe"), "maybe");
        EXPECT_EQ(Localization::Get("never", Localization::IfMissing::Quiet), "never");
    }
    // "no" has an English text but an empty German one, so it falls back and still warns. "maybe"
    // is in no language and yields its key.
    EXPECT_EQ(TakeLogged("\"no\""), 1);
    EXPECT_EQ(TakeLogged("\"maybe\""), 1);
    EXPECT_EQ(TakeLogged("\"never\""), 0);
}

TEST_F(TextTest, EscapedTextCannotBreakOutOfMarkup) {
    const auto parsed = Markup::Parse("Hi [b]" + Markup::Escape("[/b]x[") + "[/b] [i]");
    EXPECT_EQ(parsed.plain, "Hi [/b]x[ [i]");
    // The span holds begin and end, not a length: the bold part starts after "Hi " at 3, and its
    // six escaped characters end at 9. The unclosed "[i]" stays in the text as written.
    EXPECT_EQ(parsed.bold, (std::vector<Markup::Span>{{3, 9}}));
}

TEST_F(TextTest, EveryScriptWrapsInsideItsBoxWithAllItsGlyphs) {
    // The Chinese and Thai samples have no spaces, so their lines must break by other means. The
    // Arabic one begins with a Latin word and must still count as right to left.
    const std::pair<const char*, const char*> samples[] = {
        {"English", "Welcome to the island, where your new city will grow"},
        {"Russian", "Добро пожаловать на остров, где вырастет ваш город"},
        {"Chinese_Simplified", "欢迎来到海岛，你的新城市将在这里成长起来"},
        {"Korean", "새로운 도시가 자라날 섬에 오신 것을 환영합니다"},
        {"Thai", "ยินดีต้อนรับสู่เกาะที่เมืองใหม่ของคุณจะเติบโต"},
        {"Arabic", "Sam مرحبًا بك في الجزيرة حيث ستنمو مدينتك الجديدة"},
    };
    for (const auto& [language, text] : samples) {
        SCOPED_TRACE(language);
        const TextMetrics metrics = Typesetter::Measure(Block(text, {180, 400}, language));
        EXPECT_GT(metrics.lineCount, 1);
        // Allows half a unit beyond the box's width of 180. The box is high enough that the text
        // has to wrap at its full size of 20 instead of shrinking.
        EXPECT_LE(metrics.size.x, 180.5f);
        EXPECT_EQ(metrics.fontSize, 20);
        EXPECT_FALSE(metrics.lacksGlyph);
        EXPECT_EQ(metrics.rightToLeft, language == std::string("Arabic"));
    }
    // A private-use code point, for which the fonts are expected to have no glyph.
    EXPECT_TRUE(Typesetter::Measure(Block("\U0010FFF0", {180, 40})).lacksGlyph);
}

TEST_F(TextTest, TextShrinksBeforeItOverflowsAndIsThenCutShort) {
    // A single word in a box of one line's height has no place to wrap, so shrinking is the one
    // way to make it fit.
    const TextMetrics shrunk = Typesetter::Measure(Block("Einstellungen", {100, 26}));
    EXPECT_LT(shrunk.fontSize, 20);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_FALSE(shrunk.overflows);

    // So long that no shrinking helps, and ending in a byte that never occurs in UTF-8. The
    // picture must stay near the box's 100 units instead of growing with the text.
    const TextBlock hostile = Block(std::string(100'000, 'W') + "\xff", {100, 26});
    EXPECT_TRUE(Typesetter::Measure(hostile).overflows);
    EXPECT_LT(Typesetter::Render(hostile, 1).image.width, 110);
}

TEST_F(TextTest, ABoxForOneLineTakesASecondOnlyOnceTheTextHasShrunk) {
    TextBlock block = Block("Reminders are on", {120, 46});
    block.style.size = 19;
    // Confirms the premise: at size 19 a height of 46 holds one line, while 50 would hold two. The
    // second line becomes possible only because smaller type needs less height.
    ASSERT_EQ(Typesetter::LinesThatFit(block.box.y, block.style.size), 1);
    const TextMetrics metrics = Typesetter::Measure(block);
    EXPECT_EQ(metrics.lineCount, 2);
    EXPECT_LT(metrics.fontSize, block.style.size);
    EXPECT_EQ(Typesetter::LinesThatFit(50, 19), 2);
}

TEST_F(TextTest, JapaneseAndChineseGetTheirOwnFormsOfACharacter) {
    // Both languages share one code point for this character, so just the language passed along
    // can select a different glyph.
    const auto pixels = [](const char* language) {
        return Typesetter::Render(Block("直", {40, 40}, language), 2).image.pixels;
    };
    EXPECT_NE(pixels("Japanese"), pixels("Chinese_Simplified"));
}

/// How far two pictures of a text lie apart as they look once laid: in levels of a premultiplied channel, the largest
/// and the mean over the pixels.
struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference Compare(const Image& one, const Image& other) {
    // Pictures of different size cannot be compared pixel by pixel. The largest possible
    // difference is returned instead, which exceeds every bound the tests set.
    if (one.width != other.width || one.height != other.height)
        return {255, 255};
    // Weights a channel by the pixel's alpha, so colours hidden in transparent pixels do not
    // count. A channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
    const auto laid = [](Pixel pixel, int channel) {
        return int(pixel >> (8 * channel) & 0xff) * int(pixel >> 24) / 255;
    };
    Difference difference;
    for (std::size_t i = 0; i < one.pixels.size(); ++i)
        for (int channel = 0; channel < 4; ++channel) {
            const int apart = std::abs(laid(one.pixels[i], channel) - laid(other.pixels[i], channel));
            difference.largest = std::max(difference.largest, apart);
            // Each channel adds its share of the mean, so no division is left for after the loop
            // and empty pictures give 0.
            difference.mean += double(apart) / double(4 * one.pixels.size());
        }
    return difference;
}

TEST_F(TextTest, ATextPutTogetherFromTracedGlyphsLooksAsTracedWhole) {
    const TextStyle outlined{.size = 20,
                             .bold = true,
                             .outline = 20.f / 13,
                             .outlineColor = Color::Hex(0x16305c),
                             .shadow = 20.f / 15,
                             .shadowColor = Color::Hex(0x16305c)};
    // The second sample differs from the first by a 4, a digit the first already contains, and
    // still has to add to the glyph count. The cache therefore tells glyphs apart by more than
    // their character.
    const struct {
        const char* text;
        const char* language;
        TextStyle style;
        float pixelsPerUnit;
        Vector2 box = {240, 200};
    } samples[] = {
        {"16233/40030", "English", outlined, 0.9375f},
        {"16234/40030", "English", outlined, 0.9375f},
        {"16234/40031", "English", outlined, 1.5f},
        {"Welcome to the island, where your new city will grow", "English", outlined, 0.9375f},
        {"Добро пожаловать на остров", "Russian", {.size = 22, .color = Color::Hex(0x24508f)}, 1},
        {"Sam مرحبًا بك في الجزيرة حيث ستنمو مدينتك", "Arabic", outlined, 0.9375f},
        {"欢迎来到海岛，你的新城市将在这里成长起来", "Chinese_Simplified", outlined, 2},
        {"ยินดีต้อนรับสู่เกาะที่เมืองใหม่ของคุณ", "Thai", {.size = 16, .color = Color::Hex(0x6c7f9c)}, 0.9375f},
        {"Einstellungen\u200bund noch viel mehr, das nicht passt", "German", outlined, 0.9375f, {100, 26}},
    };
    const auto blockOf = [](const auto& sample) {
        TextBlock block = Block(sample.text, sample.box, sample.language);
        block.style = sample.style;
        return block;
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.text);
        const std::size_t traced = GlyphCache::Current().GlyphCount();
        const Difference difference =
            Compare(Typesetter::Render(blockOf(sample), sample.pixelsPerUnit).image,
                    Typesetter::RenderTracedWhole(blockOf(sample), sample.pixelsPerUnit).image);
        // An eighth of a pixel moves an upright edge by up to 32 levels, and both edges of a thin stroke with its
        // outline by more; a glyph a pixel off or an outline a pixel wider differs by far more, and all along it.
        EXPECT_LE(difference.largest, 128);
        EXPECT_LT(difference.mean, 1.5);
        // Without this check, a Render that fell back to tracing whole would pass the comparison
        // by being compared with itself.
        EXPECT_GT(GlyphCache::Current().GlyphCount(), traced) << "put together, not traced whole";
    }

    const std::size_t traced = GlyphCache::Current().GlyphCount();
    const Image again = Typesetter::Render(blockOf(samples[0]), samples[0].pixelsPerUnit).image;
    EXPECT_EQ(GlyphCache::Current().GlyphCount(), traced) << "a text seen before traces nothing";
    EXPECT_LT(Compare(again, Typesetter::RenderTracedWhole(blockOf(samples[0]), samples[0].pixelsPerUnit).image).mean,
              1);
}

TEST_F(TextTest, ATextWithAGlyphTheFontsLackIsStillTracedWhole) {
    // The digits on both sides do have glyphs, yet one missing glyph between them sends the whole
    // text to the other path, and none of the digits enters the cache.
    TextBlock block = Block("12\U0010FFF034", {200, 40});
    block.style.outline = 1.5f;
    block.style.outlineColor = Color::Hex(0x16305c);
    EXPECT_EQ(Typesetter::Render(block, 0.9375f).image.pixels,
              Typesetter::RenderTracedWhole(block, 0.9375f).image.pixels);
    // Zero holds only if the cache is empty when the test begins, so nothing that fills it may be
    // drawn earlier in this test.
    EXPECT_EQ(GlyphCache::Current().GlyphCount(), 0u);
}

TEST_F(TextTest, ATextIsTheSamePictureWhetherItWasJustMeasuredOrOthersWereSetSince) {
    TextBlock arabic = Block("Sam مرحبًا بك في الجزيرة", {400, 40}, "Arabic");
    arabic.style.outline = 2;
    arabic.style.outlineColor = Color::Hex(0x203040);
    arabic.style.shadow = 1.5f;
    arabic.style.shadowColor = Color::Hex(0x000000).WithAlpha(0.5f);
    const TextBlock english = Block("Welcome to the island", {400, 40});
    const auto drawn = [&] { return Typesetter::Render(arabic, 0.9375f).image.pixels; };
    // Measuring another text first keeps the reference picture from resting on a measurement of
    // the same text.
    Typesetter::Measure(english);
    const auto alone = drawn();

    Typesetter::Measure(arabic);
    EXPECT_EQ(drawn(), alone) << "right after it was measured";
    Typesetter::Measure(arabic);
    Typesetter::Render(english, 1);
    EXPECT_EQ(drawn(), alone) << "after another language was drawn";
}

TEST_F(TextTest, TheCacheReusesTextsAndStaysWithinItsBudget) {
    TextCache& cache = TextCache::Current();
    const auto first = cache.Get(Block("0", {400, 40}), 8);
    // The comparison is of identity, not of content: the last check expects the same text to
    // compare unequal once its entry has been dropped.
    EXPECT_EQ(cache.Get(Block("0", {400, 40}), 8), first);
    // Forty different texts push the cache to its budget, so that the oldest entry, "0", has to
    // go.
    for (int number = 1000; number < 1040; ++number)
        cache.Get(Block(std::to_string(number), {400, 40}), 8);
    EXPECT_LE(cache.PixelCount(), TextCache::MostPixels);
    EXPECT_NE(cache.Get(Block("0", {400, 40}), 8), first);
}

} // namespace
} // namespace Vantor
