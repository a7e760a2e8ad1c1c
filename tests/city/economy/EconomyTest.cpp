/*
 * Pins the numbers that prices are built from: the factors by level, the exchange of cash for
 * gold, and the multipliers that a server or a save may set. Multipliers takes its values through
 * SetStoredData() as decimals and through HandlePullResponse() as text, and both ways must keep to
 * the same bounds.
 */
#include "city/economy/MTRVariables.h"
#include "city/economy/Multipliers.h"
#include "core/storage/StoredValue.h"
#include "support/EngineTest.h"

namespace MTR {
namespace {

using EconomyTest = Testing::EngineTest;

TEST_F(EconomyTest, LevelCurvesEnterPricesAsExactDecimals) {
    const std::pair<float (*)(int), std::vector<Decimal>> curves[] = {
        {MTRVariables::UpgradeCommercialROI, {7.5_m, 8.25_m, 9.38_m, 11.06_m, 13.59_m, 17.39_m}},
        {MTRVariables::UpgradeResidentialMultiplier, {1.5_m, 2.25_m, 3.38_m, 5.06_m, 7.59_m, 11.39_m}},
        {MTRVariables::UpgradeEnvironmentalMultiplier, {1.3_m, 1.69_m, 2.2_m, 2.86_m, 3.71_m, 4.83_m}},
    };
    // The curves return float, yet the comparison has no tolerance: 1.5 to the third power is
    // 3.375 and must arrive as exactly 3.38. The commercial factors are the residential ones plus
    // 6.
    for (const auto& [curve, factors] : curves)
        for (int level = 0; level < std::ssize(factors); ++level)
            EXPECT_EQ(Decimal(curve(level)), factors[level]) << level;
    for (const auto& [level, factor] : {std::pair{0, 1.1_m}, {3, 1.45_m}, {12, 3.0_m}, {13, 3.2_m}, {15, 3.6_m}})
        EXPECT_EQ(Decimal(MTRVariables::UpgradeCostFactorPowerBuilding(level)), factor) << level;
}

TEST_F(EconomyTest, AnyCashIsWorthAtLeastOneGold) {
    // One gold for each full 20,000 cash, but at least one: 39,999 gives 1, 40,000 gives 2, and
    // only no cash at all gives 0.
    for (const auto& [cash, gold] : {std::pair{0, 0}, {1, 1}, {39999, 1}, {40000, 2}, {100000, 5}})
        EXPECT_EQ(MTRVariables::TranslateCashToGold(cash), gold) << cash;
}

TEST_F(EconomyTest, ServerFactorsAreClampedAndKeptWhenMissingOrUnreadable) {
    Multipliers factors;
    factors.SetStoredData({{"upspeedCostCashMultiplier", 0.5_m}, {"communityBuildingCostGoldMultiplier", -2.0_m}});
    factors.HandlePullResponse({{"upspeedCostGoldMultiplier", "0"},
                                {"residentialBuildingCostCashMultiplier", "cheap"},
                                {"commercialBuildingProfitMultiplier", " 1.5 "}});

    // The answer does not name this factor, so the stored value stays. Zero and negative values
    // are raised to 0.1, unreadable text leaves the 1 in place, and spaces around a number do no
    // harm.
    EXPECT_EQ(factors.UpspeedCostCashMultiplier, 0.5_m);
    EXPECT_EQ(factors.CommunityBuildingCostGoldMultiplier, 0.1_m);
    EXPECT_EQ(factors.UpspeedCostGoldMultiplier, 0.1_m);
    EXPECT_EQ(factors.ResidentialBuildingCostCashMultiplier, 1);
    EXPECT_EQ(factors.CommercialBuildingProfitMultiplier, 1.5_m);
}

TEST_F(EconomyTest, AFactorAboveAThousandIsRefusedFromTheServerAndFromTheSave) {
    Multipliers pulled, restored;
    pulled.HandlePullResponse({{"upspeedCostCashMultiplier", "1000"}, {"upspeedCostGoldMultiplier", "1000.01"}});
    restored.SetStoredData({{"upspeedCostCashMultiplier", 1000_m}, {"upspeedCostGoldMultiplier", 1000.01_m}});
    for (const Multipliers& factors : {pulled, restored}) {
        EXPECT_EQ(factors.UpspeedCostCashMultiplier, 1000);
        // Too large a value is dropped whole and leaves the factor at 1; it is not cut to 1,000 in
        // the way that small ones are raised to 0.1.
        EXPECT_EQ(factors.UpspeedCostGoldMultiplier, 1);
    }
}

} // namespace
} // namespace MTR
