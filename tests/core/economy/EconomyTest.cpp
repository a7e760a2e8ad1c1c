/*
 * Checks amounts held in several currencies, and the texts made from numbers and times. The amount
 * tests compare ToString(), which shows the order of names and the decimal scale that a numeric
 * comparison would hide. The formatter tests work on one shared instance, so what a call returns
 * depends on the culture set by the last successful Reset.
 */
#include "core/economy/Currencies.h"
#include "core/economy/Extensions.h"
#include "core/economy/Formatter.h"
#include "core/storage/StoredValue.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace KestrelEngine {
namespace {

using EconomyTest = Testing::EngineTest;

Currencies CashAndGold(Decimal cash, Decimal gold) {
    // Gold is given first on purpose: the expected texts start with Cash, so they also prove that
    // construction sorts by name.
    return {{"Gold", gold}, {"Cash", cash}};
}

TEST_F(EconomyTest, ArithmeticKeepsTheScalesThatEndUpInFiles) {
    const std::optional<Currencies> none;
    const Currencies cash("Cash", 100);
    // A name found just in the right operand comes out with one decimal, as in Gold:2.0 and
    // Cash:100.0, while an absent left operand leaves the scale alone, as in Cash:100. Halves
    // round to even by default, 2.5 to 2 and 3.5 to 4. Missing amounts leave out what is covered:
    // 80 - 50 gives Cash:30, and 10 Gold is more than the 5 needed.
    const std::pair<Currencies, const char*> cases[] = {
        {Currencies::Zero(), "{}"},
        {cash + CashAndGold(50, 2), "{Cash:150,Gold:2.0}"},
        {Currencies("XP", 1) - cash, "{Cash:-100.0,XP:1}"},
        {Currencies::Zero() + cash, "{Cash:100.0}"},
        {*(none + cash), "{Cash:100}"},
        {*(none - cash), "{Cash:-100}"},
        {cash * 1.5_m, "{Cash:150.0}"},
        {cash / 8, "{Cash:12.5}"},
        {CashAndGold(2.5_m, 3.5_m).Round(), "{Cash:2,Gold:4}"},
        {Currencies("Cash", 1.27_m).Round(RoundingMethod::Floor, 1), "{Cash:1.2}"},
        {Currencies("Cash", -1.5_m).Round(RoundingMethod::Ceiling), "{Cash:-1}"},
        {CashAndGold(50, 10).MissingCurrencies(CashAndGold(80, 5)), "{Cash:30}"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(amount.ToString(), text);
}

TEST_F(EconomyTest, AmountsAreEqualByNameWhateverTheirOrderOrZeros) {
    Currencies loaded;
    loaded.FromStorage({{"Gold", 7.50_m}, {"XP", 0_m}, {"Cash", 3_m}});
    EXPECT_EQ(loaded.ToString(), "{Gold:7.50,XP:0,Cash:3}");
    EXPECT_TRUE(loaded == CashAndGold(3, 7.5_m));
    // The comparison itself has dropped the zero XP from the loaded amount, while its order and
    // the scale of 7.50 stay.
    EXPECT_EQ(loaded.ToString(), "{Gold:7.50,Cash:3}");
    EXPECT_TRUE(loaded != CashAndGold(7.5_m, 3));
    EXPECT_TRUE(loaded != Currencies("Cash", 3));

    const std::optional<Currencies> none;
    EXPECT_TRUE(none == Currencies("Cash", 0));
    EXPECT_TRUE(Currencies("Cash", 0) == none);
    EXPECT_TRUE(loaded != none);
}

TEST_F(EconomyTest, ACopyOfALoadedAmountIsSortedWhileTheSumKeepsItsOrder) {
    Currencies loaded;
    loaded.FromStorage({{"XP", 2_m}, {"Gold", 7.50_m}, {"Cash", 3_m}});
    const Currencies copy(loaded);
    Currencies assigned;
    assigned = loaded;
    // The cast gives both pointers one type, without which the list's element type could not be
    // deduced.
    for (const Currencies* sorted : {&copy, static_cast<const Currencies*>(&assigned)}) {
        EXPECT_EQ(sorted->ToString(), "{Cash:3,Gold:7.50,XP:2}");
        EXPECT_THAT(sorted->ToStorage().Keys(), ::testing::ElementsAre("Cash", "Gold", "XP"));
    }
    EXPECT_EQ(loaded.ToString(), "{XP:2,Gold:7.50,Cash:3}");
    // The sum follows the order of its left operand, here the loaded one, not the alphabet.
    EXPECT_EQ((loaded + Currencies("Cash", 1)).ToString(), "{XP:2,Gold:7.50,Cash:4}");
}

TEST_F(EconomyTest, NumbersFollowTheChosenCulture) {
    Formatter& formatter = Formatter::Instance();
    EXPECT_EQ(formatter.GameCurrency(1234567, "$"), "$ 1,234,567");
    // Half goes to -3 here, unlike the rounding to even in Currencies. Percentages go down to the
    // next whole number, so 99.9 shows as 99 and -0.1 as -1.
    EXPECT_EQ(formatter.GameCurrency(-2.5_m), "-3");
    EXPECT_EQ(formatter.Percentage(0.999f), "99%");
    EXPECT_EQ(formatter.Percentage(-0.001f), "-1%");
    // 90,061 = 86,400 + 3,600 + 60 + 1, one of each unit.
    EXPECT_EQ(formatter.RemainingTime(90'061), "01 days, 01 hours, 01 minutes and 01 seconds");
    formatter.Reset("de-DE");
    EXPECT_EQ(formatter.GameCurrency(1234567, 2), "1.234.567,00");
    EXPECT_EQ(formatter.Integer(1234567), "1234567");
    EXPECT_EQ(formatter.CurrentLanguage(), "Deutsch");
}

TEST_F(EconomyTest, AFailedChangeOfCultureIsNotRecordedAsDone) {
    // Tried twice because a formatter that had noted the bad identifier could take the second call
    // for no change and return without throwing.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(Formatter::Instance().Reset("qqq-QQ"), std::invalid_argument);
    EXPECT_EQ(Formatter::Instance().CurrentLocaleIdentifier(), "en-US");
}

TEST_F(EconomyTest, CountdownsReadLikeAClockAndStopAtZero) {
    // Seconds are rounded, 44.5 to 45. Hours appear from 3,600 on and are not turned into days:
    // 360,000 s reads 100:00:00. Negative time is held at zero.
    const std::pair<double, const char*> cases[] = {{0.4, "0:00"},          {44.5, "0:45"},    {60, "1:00"},
                                                    {3599, "59:59"},        {3600, "1:00:00"}, {3725, "1:02:05"},
                                                    {360'000, "100:00:00"}, {-61, "0:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Extensions::TimeLeftString(seconds), text);
}

} // namespace
} // namespace KestrelEngine
