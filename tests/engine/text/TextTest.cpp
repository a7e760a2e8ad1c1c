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
    Localization::LoadCsv("\xEF\xBB\xBFKey,English,German\r\n\r\n"
                          "quote,\"Say \"\"hi\"\", then go\",\"a\nb\"\r\n"
                          "lines,one\\ntwo,\n");
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(Localization::Get("quote"), "Say \"hi\", then go");
    EXPECT_EQ(Localization::GetIn("German", "quote"), "a\nb");
    EXPECT_EQ(Localization::Get("lines"), "one\ntwo");
}

TEST_F(TextTest, AMissingTextFallsBackToEnglishThenItsKeyWithOneWarning) {
    Localization::LoadCsv("Key,English,German\nyes,Yes,Ja\nno,No,\n");
    Localization::SetLanguage("German");
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(Localization::Get("yes"), "Ja");
        EXPECT_EQ(Localization::Get("no"), "No");
        EXPECT_EQ(Localization::Get("maybe"), "maybe");
        EXPECT_EQ(Localization::Get("never", Localization::IfMissing::Quiet), "never");
    }
    EXPECT_EQ(TakeLogged("\"no\""), 1);
    EXPECT_EQ(TakeLogged("\"maybe\""), 1);
    EXPECT_EQ(TakeLogged("\"never\""), 0);
}

TEST_F(TextTest, EscapedTextCannotBreakOutOfMarkup) {
    const auto parsed = Markup::Parse("Hi [b]" + Markup::Escape("[/b]x[") + "[/b] [i]");
    EXPECT_EQ(parsed.plain, "Hi [/b]x[ [i]");
    EXPECT_EQ(parsed.bold, (std::vector<Markup::Span>{{3, 9}}));
}

TEST_F(TextTest, EveryScriptWrapsInsideItsBoxWithAllItsGlyphs) {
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
        EXPECT_LE(metrics.size.x, 180.5f);
        EXPECT_EQ(metrics.fontSize, 20);
        EXPECT_FALSE(metrics.lacksGlyph);
        EXPECT_EQ(metrics.rightToLeft, language == std::string("Arabic"));
    }
    EXPECT_TRUE(Typesetter::Measure(Block("\U0010FFF0", {180, 40})).lacksGlyph);
}

TEST_F(TextTest, TextShrinksBeforeItOverflowsAndIsThenCutShort) {
    const TextMetrics shrunk = Typesetter::Measure(Block("Einstellungen", {100, 26}));
    EXPECT_LT(shrunk.fontSize, 20);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_FALSE(shrunk.overflows);

    const TextBlock hostile = Block(std::string(100'000, 'W') + "\xff", {100, 26});
    EXPECT_TRUE(Typesetter::Measure(hostile).overflows);
    EXPECT_LT(Typesetter::Render(hostile, 1).image.width, 110);
}

TEST_F(TextTest, ABoxForOneLineTakesASecondOnlyOnceTheTextHasShrunk) {
    TextBlock block = Block("Reminders are on", {120, 46});
    block.style.size = 19;
    ASSERT_EQ(Typesetter::LinesThatFit(block.box.y, block.style.size), 1);
    const TextMetrics metrics = Typesetter::Measure(block);
    EXPECT_EQ(metrics.lineCount, 2);
    EXPECT_LT(metrics.fontSize, block.style.size);
    EXPECT_EQ(Typesetter::LinesThatFit(50, 19), 2);
}

TEST_F(TextTest, JapaneseAndChineseGetTheirOwnFormsOfACharacter) {
    const auto pixels = [](const char* language) {
        return Typesetter::Render(Block("直", {40, 40}, language), 2).image.pixels;
    };
    EXPECT_NE(pixels("Japanese"), pixels("Chinese_Simplified"));
}

TEST_F(TextTest, ATextIsTheSamePictureWhetherItWasJustMeasuredOrOthersWereSetSince) {
    TextBlock arabic = Block("Sam مرحبًا بك في الجزيرة", {400, 40}, "Arabic");
    arabic.style.outline = 2;
    arabic.style.outlineColor = Color::Hex(0x203040);
    arabic.style.shadow = 1.5f;
    arabic.style.shadowColor = Color::Hex(0x000000).WithAlpha(0.5f);
    const TextBlock english = Block("Welcome to the island", {400, 40});
    const auto drawn = [&] { return Typesetter::Render(arabic, 0.9375f).image.pixels; };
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
    EXPECT_EQ(cache.Get(Block("0", {400, 40}), 8), first);
    for (int number = 1000; number < 1040; ++number)
        cache.Get(Block(std::to_string(number), {400, 40}), 8);
    EXPECT_LE(cache.PixelCount(), TextCache::MostPixels);
    EXPECT_NE(cache.Get(Block("0", {400, 40}), 8), first);
}

} // namespace
} // namespace Vantor
