/*
 * Checks the value types and number helpers: dates and time spans, the insertion-ordered map,
 * saturating conversions and the random generator. The date and random tests run on the engine
 * fixture, whose `clock` sets the local offset; the map and the conversions need nothing around
 * them. The random generator is shared by all callers, so a test seeds it before it compares
 * numbers.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "support/EngineTest.h"

#include <set>

using namespace Vantor;

using DateTimeTest = Testing::EngineTest;
using RandomTest = Testing::EngineTest;

TEST_F(DateTimeTest, CountsTicksFromYearOneInTheGregorianCalendar) {
    // A tick is 100 ns, so this is 719,162 days of 86,400 seconds, times ten million.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 0, 0).AddHours(25), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2025, 6, 13).DayOfWeek(), DayOfWeek::Friday);
    // Needs double precision: floats of this size lie 4,096 apart and would lose the final second.
    EXPECT_EQ(DateTime().AddSeconds(63'885'384'001).Ticks(), 638'853'840'010'000'000);
    EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
    // Too large a step stops at the last date instead of overflowing.
    EXPECT_EQ(DateTime::UtcNow().AddDays(1e300).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime::UtcNow() - TimeSpan::FromDays(-1e300), DateTime::MaxValue());
}

TEST_F(DateTimeTest, LocalTimeFollowsTheClocksOffset) {
    clock->utcOffsetTicks = -5 * TimeSpan::TicksPerHour;
    EXPECT_EQ((DateTime::Now() - DateTime::UtcNow()).ToString(), "-05:00:00");
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}

TEST_F(DateTimeTest, WritesAndReadsPatterns) {
    const DateTime time(2025, 3, 4, 15, 6, 7, 80);
    EXPECT_EQ(time.ToString("MM/dd/yyyy hh:mm:ss.fff"), "03/04/2025 03:06:07.080");
    // The pattern has no milliseconds, so they read as zero and the 80 must be taken off `time`.
    EXPECT_EQ(DateTime::TryParseExact("20250304150607", "yyyyMMddHHmmss"), time.AddMilliseconds(-80));
    EXPECT_EQ(DateTime::TryParse(DateTime().ToString()), DateTime());
    EXPECT_EQ(DateTime::TryParse("2025-03-04T15:06:07.08Z"), time);
    EXPECT_EQ(DateTime::TryParse("2025-03-04T16:06:07.08+01:00"), time);
    for (const char* text : {"", "soon", "13/01/2025 00:00:00", "2025-02-30", "2025-03-04T24:00:00", "2025-+3-04"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(OrderedMapTest, KeepsInsertionOrderAndReferences) {
    OrderedMap<int, int> map{{3, 30}, {1, 10}, {2, 20}};
    // This reference must stay valid through the removal, the copy and 900 insertions, so entries
    // may not move when the map grows.
    int& kept = map[1];
    map.Set(3, 31);
    map.Remove(2);
    OrderedMap<int, int> copy = map;
    for (int key = 100; key < 1000; ++key)
        map[key] = key;
    kept = 11;
    // The copy has its own entries, so it still holds 10 for key 1. Key 3 kept its first place
    // when it was set again, whereas key 2, removed and added anew, goes to the end.
    copy.Add(2, 21);
    EXPECT_EQ(map.At(1), 11);
    EXPECT_EQ(copy.Values(), (std::vector{31, 10, 21}));
    EXPECT_THROW(copy.Add(2, 0), std::invalid_argument);
}

TEST(MathTest, ConversionsSaturateAndHalvesGoToEven) {
    EXPECT_EQ(Math::ToInt(3e9), INT32_MAX);
    // 2^63 is one more than the largest 64-bit integer.
    EXPECT_EQ(Math::ToInt64(0x1p63), INT64_MAX);
    EXPECT_EQ(Math::FloorToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(Math::CeilToInt(NAN), 0);
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    // 9.375 is exact in binary, so this is a true half: 937.5 goes to the even 938.
    EXPECT_EQ(Math::Round(9.375, 2), 9.38);
}

TEST_F(RandomTest, ASeedRepeatsAndIntegerRangesLeaveOutTheirEnd) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> numbers;
        for (int i = 0; i < 100; ++i)
            numbers.push_back(Random::Range(-1, 2));
        return numbers;
    };
    const std::vector<int> numbers = draw();
    EXPECT_EQ(draw(), numbers);
    // The set shows that -1, 0 and 1 all turn up and that the end, 2, does not.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST_F(RandomTest, NumbersDrawnFromGivenBitsComeToWhatTheyMakeUntilTheGeneratorIsBack) {
    Random::Seed(7);
    const int first = Random::Range(0, 1000);
    // All bits set is the highest draw: an integer range stops one short of its end, while `Value`
    // reaches 1.
    Random::DrawFrom([] { return ~std::uint64_t(0); });
    EXPECT_EQ(Random::Range(2, 6), 5);
    EXPECT_EQ(Random::Value(), 1.f);
    Random::DrawFrom([] { return std::uint64_t(0); });
    EXPECT_EQ(Random::Range(2, 6), 2);
    EXPECT_EQ(Random::NextDouble(), 0.0);
    // An empty function brings the generator back; the same seed then gives the same first number.
    Random::DrawFrom({});
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000), first);
}
