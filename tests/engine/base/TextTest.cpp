/*
 * Checks the text helpers, mostly by tables of input and expected output: number formats,
 * cultures, splitting and parsing, encodings, identifiers, regular expressions and JSON. The tests
 * need no fixture and share no state. They also pin down how each helper reports bad input:
 * parsers and decoders give an empty result, malformed patterns and unknown cultures throw
 * `std::invalid_argument`, and reading a JSON value as something it cannot be throws `JsonError`.
 */
#include "engine/base/Culture.h"
#include "engine/base/Encoding.h"
#include "engine/base/Format.h"
#include "engine/base/Guid.h"
#include "engine/base/Json.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

using namespace Vantor;
using Texts = std::vector<std::string>;

TEST(FormatTest, WritesNumbersInEachStyle) {
    // Halves round away from zero here, so 2.5 gives 3 and -2.5 gives -3, and a value that rounds
    // to zero loses its minus sign. Rounding comes before grouping: 999.995 becomes 1,000.00.
    // Decimals keep their trailing zeros (1.50). A double with no style is shortened to 0.3, while
    // `R` writes all the digits needed to read the same value back.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {1234567, "N0", "1,234,567"},
        {1234567, "N", "1,234,567.00"},
        {2.5_m, "N0", "3"},
        {-2.5_m, "N0", "-3"},
        {-0.4_m, "N0", "0"},
        {999.995_m, "N2", "1,000.00"},
        {1.50_m, "", "1.50"},
        {-1, "D2", "-01"},
        {255, "X4", "00FF"},
        {10, "x2", "0a"},
        {7, "000", "007"},
        {59.9996f, "0.000", "60.000"},
        {1234.5, "#,0.0#", "1,234.5"},
        {0.1f, "", "0.1"},
        {100.f, "", "100"},
        {0.0, "", "0"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1e7f, "", "1E+07"},
        {0.1 + 0.2, "", "0.3"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.005, "F2", "0.01"},
        {true, "", "True"},
        {UINT64_MAX, "", "18446744073709551615"},
    };
    for (const auto& [value, style, expected] : cases)
        EXPECT_EQ(ToText(value, style), expected);
}

TEST(FormatTest, FillsItemsAndRefusesMalformedPatterns) {
    // Doubled braces stand for one. The second argument is itself `{0}` and appears as it is, so
    // inserted text is not read as a pattern again. Widths count characters, not bytes: `é` takes
    // two bytes in UTF-8 yet gets two spaces to fill three places.
    EXPECT_EQ(Format("{{{1}:{0,3}|{0,-3}|}}", "é", "{0}"), "{{0}:  é|é  |}");
    for (const char* pattern : {"{1}", "{-1}", "{0", "}", "{x}", "{}", "{0,99999999}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1), std::invalid_argument) << pattern;
}

TEST(CultureTest, GroupsAndOrdersAsItsLanguageDoes) {
    EXPECT_EQ(Format(Culture("de-DE"), "{0:N2}", -1234567.5_m), "-1.234.567,50");
    // Hindi groups the last three digits, then pairs.
    EXPECT_EQ(Format(Culture("hi-IN"), "{0:N0}", 1234567), "12,34,567");
    EXPECT_EQ(Format(Culture("ar-SA"), "{0:N0}", -1234), "-1,234");
    EXPECT_EQ(Culture("de-DE").Parent().NativeName(), "Deutsch");
    EXPECT_EQ(Culture::Invariant().CurrencySymbol("EUR"), "€");
    // By bytes `B` (66) would come before `a` (97); the culture's order ignores that.
    EXPECT_LT(Culture::Current().Compare("apple", "Banana"), 0);
    EXPECT_THROW(Culture("xx-YY"), std::invalid_argument);
}

TEST(StringsTest, SplitsAndParsesStrictly) {
    EXPECT_EQ(Strings::Split(",a,,b", ','), (Texts{"", "a", "", "b"}));
    EXPECT_EQ(Strings::SplitNonEmpty("\r\na\r\nb", "\r\n"), (Texts{"a", "b"}));
    EXPECT_EQ(Strings::ToUpper("héllo"), "HÉLLO");
    // Outer white space and a single plus sign are accepted, so a line that still ends in a
    // carriage return can be parsed.
    EXPECT_EQ(Strings::TryParseInt(" +12\r"), 12);
    // 2147483648 is one more than an `int` holds: overflow is a failure, not a wrapped or clamped
    // value.
    for (const char* text : {"", "+-1", "1.0", "2147483648", "12x"})
        EXPECT_FALSE(Strings::TryParseInt(text)) << text;
    // 1e39 is beyond the largest float, about 3.4e38.
    for (const char* text : {"nan", "inf", "1e39", "1,5"})
        EXPECT_FALSE(Strings::TryParseFloat(text)) << text;
}

TEST(EncodingTest, RoundTripsAndSurvivesRubbish) {
    EXPECT_EQ(Encoding::ToBase64(ToBytes("fooba")), "Zm9vYmE=");
    EXPECT_EQ(Encoding::FromBase64("Zm9v\nYmE="), ToBytes("fooba"));
    EXPECT_FALSE(Encoding::FromBase64("Zm9vY*E="));
    EXPECT_FALSE(Encoding::FromHex("abc"));
    EXPECT_EQ(Encoding::PercentEncode("a/b c&é~"), "a%2Fb%20c%26%C3%A9~");
    // `+` becomes a space and `%41` an `A`, while the malformed `%zz` and the cut-off `%4` stay as
    // they were written.
    EXPECT_EQ(Encoding::FormDecode("a+%2B%zz%41%4"), "a +%zzA%4");
    // The stray `\xff` gives one replacement character. The next two bytes begin a three-byte
    // character that never ends, and together they give one more.
    EXPECT_EQ(Utf8::Sanitize("a\xff\xe4\xb8"), "a\ufffd\ufffd");
    EXPECT_EQ(Utf8::Truncate("港口城市", 2), "港口");
}

TEST(GuidTest, NewOnesAreDistinctRandomUuidsThatReadBack) {
    const Guid guid = Guid::NewGuid();
    // The fixed 4 is the version of a random UUID, and the digit from 8 to b marks its variant.
    EXPECT_TRUE(
        Regex("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$").IsMatch(guid.ToString()));
    EXPECT_EQ(Guid::TryParse(guid.ToString()), guid);
    EXPECT_NE(Guid::NewGuid(), guid);
}

TEST(RegexTest, CapturesGroupsAndGivesUpOnRunawayMatches) {
    // The optional group takes no part in the match but still has its place, as empty text, so
    // group numbers stay valid as indexes.
    EXPECT_EQ(Regex(R"(HTTP\/\d.\d\s(\d{1,3})(x)?)").Match("HTTP/1.1 404 Not Found"),
              (Texts{"HTTP/1.1 404", "404", ""}));
    EXPECT_EQ(Regex("(\\d)").Replace("a1b2", "<$1>"), "a<1>b<2>");
    // Nested repeats can split 80 letters in exponentially many ways before the `b` rules them all
    // out. Giving up counts as no match.
    EXPECT_FALSE(Regex("^(a+)+$").IsMatch(std::string(80, 'a') + "b"));
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

TEST(JsonTest, KeepsOrderAndKindsThroughText) {
    // `big` is 2^53 + 1, which a double cannot hold, so getting the same text back shows that
    // integers do not pass through one.
    const std::string text = R"({"z":[1,2.5,true,null],"a":"\"é\n","big":9007199254740993,"empty":{}})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.ToString(), text);
    EXPECT_EQ(json["z"][1].AsDecimal(), 2.5_m);
    // Missing steps can be chained and end in the caller's default. A value that is there but does
    // not fit throws instead, as the next two checks show.
    EXPECT_EQ(json["missing"]["deeper"][3].AsInt(7), 7);
    EXPECT_THROW(json["big"].AsInt(), JsonError);
    EXPECT_THROW(json["a"].AsDouble(), JsonError);
}

TEST(JsonTest, RefusesMalformedAndTooDeepText) {
    for (const std::string& text : Texts{"", "abc", "{\"a\":1,}", "1 2", "1e999", std::string(100'000, '[')})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
    // The limit is inclusive: exactly `MaxDepth` nested arrays are read, one more is refused.
    EXPECT_TRUE(Json::TryParse(std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']')));
    EXPECT_FALSE(Json::TryParse(std::string(Json::MaxDepth + 1, '[') + std::string(Json::MaxDepth + 1, ']')));
}
