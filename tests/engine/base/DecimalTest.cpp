/*
 * Checks Decimal against a table of expected results, then its bit layout, parsing and conversions
 * with chosen values. Each table row gives an operation, two operands and the expected text.
 * Calculate picks the operation, and Outcome turns its overflow and domain errors into words, so
 * that a row can expect an error like any other result.
 */
#include "engine/base/Decimal.h"

#include "engine/base/Culture.h"
#include "engine/base/Directories.h"
#include "support/EngineTest.h"

#include <cmath>
#include <fstream>
#include <map>

using namespace Vantor;

namespace {

Decimal Calculate(const std::string& operation, const std::string& left, Decimal b) {
    // These two read the text as a binary number first, since the conversion from binary to
    // Decimal is what they test.
    if (operation == "float")
        return Decimal(float(std::stod(left)));
    if (operation == "double")
        return Decimal(std::stod(left));
    if (operation == "parse") {
        const auto parsed = Decimal::TryParse(left);
        return parsed ? *parsed : throw std::overflow_error(left);
    }
    const Decimal a = Decimal::Parse(left);
    // Only the chosen lambda runs, so a right operand of zero does no harm to the other
    // operations. An unknown name makes at() throw an out_of_range, which Outcome does not catch.
    const std::map<std::string, std::function<Decimal()>> operations = {
        {"add", [&] { return a + b; }},
        {"subtract", [&] { return a - b; }},
        {"multiply", [&] { return a * b; }},
        {"divide", [&] { return a / b; }},
        {"remainder", [&] { return a % b; }},
        {"compare", [&] { return Decimal((a > b) - (a < b)); }},
        {"even", [&] { return a.Round(b.ToInt()); }},
        {"away", [&] { return a.Round(b.ToInt(), Rounding::HalfAwayFromZero); }},
        {"truncate", [&] { return a.Round(b.ToInt(), Rounding::TowardZero); }},
        {"floor", [&] { return a.Round(b.ToInt(), Rounding::Floor); }},
        {"ceiling", [&] { return a.Round(b.ToInt(), Rounding::Ceiling); }},
    };
    return operations.at(operation)();
}

std::string Outcome(const std::string& operation, const std::string& left, const std::string& right) {
    try {
        return Calculate(operation, left, Decimal::Parse(right)).ToString();
    } catch (const std::overflow_error&) {
        return "overflow";
    } catch (const std::domain_error&) {
        return "undefined";
    }
}

using DecimalTest = Testing::EngineTest;

TEST_F(DecimalTest, AgreesWithTheTableOfAnIndependentImplementation) {
    std::ifstream table(Directories::Current().assets + "/../tests/engine/base/decimal-cases.txt");
    int count = 0;
    for (std::string operation, left, right, expected; table >> operation >> left >> right >> expected; ++count)
        EXPECT_EQ(Outcome(operation, left, right), expected) << operation << " " << left << " " << right;
    // If the table could not be opened, the loop would run zero times and report nothing; the
    // count makes that a failure.
    EXPECT_GT(count, 1000);
}

TEST_F(DecimalTest, BitsKeepSignAndScaleAndRefuseImpossibleFlags) {
    // 1.5 is stored as 15 with scale 1, and the scale starts at bit 16 of the last word, hence
    // 0x10000. In the next case the top bit is the sign, the scale is 2, and the digits are 1 + 2
    // * 2^32 + 3 * 2^64.
    EXPECT_EQ((1.5_m).GetBits(), (Decimal::Bits{15, 0, 0, 0x10000}));
    EXPECT_EQ(Decimal::FromBits({1, 2, 3, 0x80020000}).ToString(), "-553402322297185894.41");
    EXPECT_EQ(Decimal::FromBits((-553402322297185894.41_m).GetBits()).GetBits(), (Decimal::Bits{1, 2, 3, 0x80020000}));
    // The largest scale is 28, and the low bits of the flags word must be zero.
    EXPECT_THROW(Decimal::FromBits({1, 0, 0, 29 << 16}), std::invalid_argument);
    EXPECT_THROW(Decimal::FromBits({1, 0, 0, 1}), std::invalid_argument);
}

TEST_F(DecimalTest, ParsesOnlyNumbers) {
    EXPECT_EQ(Decimal::Parse(" +1,234.50\r\n").ToString(), "1234.50");
    EXPECT_EQ(Decimal::Parse("-.5"), -0.5_m);
    EXPECT_EQ(Decimal::TryParse("1.234,5", Culture("de-DE")), 1234.5_m);
    for (const char* text : {"", "-", ".", ",1", "1.2.3", "1.2,3", "1e5", "NaN", "+-1", "1 2"})
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
}

TEST_F(DecimalTest, ConvertsToOtherNumbersWithoutWrapping) {
    EXPECT_EQ((-2.9_m).ToInt(), -2);
    // Values out of range stop at the nearest limit, while NaN, which has no nearest value,
    // throws.
    EXPECT_EQ(Decimal::MaxValue().ToInt(), INT32_MAX);
    EXPECT_EQ(Decimal(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_EQ((0.1_m).ToDouble(), 0.1);
    EXPECT_THROW(Decimal(std::nan("")), std::overflow_error);
}

} // namespace
