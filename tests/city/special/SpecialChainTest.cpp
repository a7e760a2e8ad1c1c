/*
 * Follows the special buildings, which stand on the map from the start and are activated by
 * upgrading: trading center, exchange office and hydro station, with the world bank that the
 * player builds. The chain runs in a circle, the bank's level opening the center's and the
 * center's opening the office's. ReasonOf() reads which link is missing, and StartWithOfficeAt()
 * sets the office's level directly for the tests of its deals. Those deals outlast a closed game,
 * so the tests restart the city with time passed in between.
 */
#include "city/CityTest.h"
#include "city/special/MTRCurrencyExchangeOffice.h"
#include "city/special/MTRHydroStation.h"
#include "city/special/MTRSpecialBuildingsManager.h"
#include "city/special/MTRTradingCenter.h"
#include "city/special/MTRWorldBank.h"
#include "core/storage/Storage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localization.h"

namespace Testing {
namespace {

class SpecialChainTest : public CityTest {
protected:
    static constexpr GridIndex OfficeCell{52, 69};

    static MTRTradingCenter& Center() { return *At<MTRTradingCenter>({42, 49}); }
    static MTRCurrencyExchangeOffice& Office() { return *At<MTRCurrencyExchangeOffice>(OfficeCell); }
    static std::string ReasonOf(MTRBuilding& building) {
        std::string title;
        const auto reason = building.ReasonWhyCantUpgrade(title);
        // Each call also checks that CanUpgrade() agrees with the reason. An empty result means
        // that the building can be upgraded.
        EXPECT_EQ(building.CanUpgrade(), !reason);
        return reason.value_or("");
    }

    /// Skips the chain: the office as if it had been upgraded that far.
    void StartWithOfficeAt(int level) {
        StartCity();
        Office().currentLevel = level;
        Office().RemoveActivateHintIcon();
    }
};

TEST_F(SpecialChainTest, EachLinkOpensTheNextUpToTheLastLevel) {
    StartCity();
    EXPECT_TRUE(Center().Tile()->Renderer()->greyscale);
    // The reasons come one at a time in a fixed order: land, then road, then the buildings of the
    // chain, then power.
    EXPECT_EQ(ReasonOf(Center()), Localization::Get("buy_expansion_first"));
    UnlockLandAt({42, 49});
    UnlockLandAt(OfficeCell);
    EXPECT_EQ(ReasonOf(Center()), Localization::Get("building_needs_road"));
    DrawRoad({43, 49}, {43, 49});
    DrawRoad({53, 69}, {53, 69});
    EXPECT_EQ(ReasonOf(Office()), Localization::Get("activate_trading_center"));
    EXPECT_EQ(ReasonOf(Center()), Localization::Get("build_world_bank"));

    auto& bank = Build<MTRWorldBank>("world_bank", {40, 69});
    // One bank is all that a city may have, so the template is no longer offered.
    EXPECT_FALSE(TemplateNamed("world_bank").GetComponent<MTRBuilding>()->IsBuildable());
    EXPECT_EQ(ReasonOf(Center()), Localization::Get("world_bank_needs_power"));
    Build("nuclear_plant", {35, 65});

    struct Step {
        int centerCash, centerSeconds, happiness, officeCash, officeSeconds, officePower;
    };
    // Costs and times are those asked before the upgrade of that round; happiness and power are
    // those that hold after it.
    const Step steps[] = {{250000, 7200, 200, 1250000, 86400, 75},      {1312500, 43200, 233, 1500000, 129600, 125},
                          {1750000, 86400, 266, 1750000, 172800, 200},  {2187500, 129600, 300, 2187500, 216000, 300},
                          {2625000, 172800, 333, 2625000, 259200, 400}, {2625000, 216000, 366, 4875000, 259200, 500}};
    for (int level = 0; const Step& step : steps) {
        // In the first round the center only has to be activated, so the bank is upgraded from the
        // second round on. The order of bank, center and office is the only one that the reasons
        // allow.
        if (level > 0) {
            EXPECT_EQ(ReasonOf(Office()), "Upgrade the Trading Center to level " + std::to_string(level) + ".");
            EXPECT_EQ(ReasonOf(Center()), "Upgrade the World Bank to level " + std::to_string(level) + ".");
            Upgrade(bank);
        }
        Live(6);
        EXPECT_EQ(Center().UpgradeCost(), Cash(step.centerCash));
        EXPECT_EQ(Center().UpgradeTime(), step.centerSeconds);
        Upgrade(Center());
        EXPECT_EQ(Office().UpgradeCost(), Cash(step.officeCash));
        EXPECT_EQ(Office().UpgradeTime(), step.officeSeconds);
        Upgrade(Office());
        // Raised before the checks below, which look at the level just reached: the center needs
        // 50 × 1 + 50 = 100 power after the first round.
        ++level;
        EXPECT_EQ(Center().Happiness(), step.happiness);
        EXPECT_EQ(Center().PowerNeeded(), 50 * level + 50);
        EXPECT_EQ(Office().PowerNeeded(), step.officePower);
        ExpectTotalsToAgreeWithBuildings();
    }
    RestartCity();
    EXPECT_FALSE(Center().Tile()->Renderer()->greyscale);
    EXPECT_EQ(ReasonOf(Office()), Localization::Get("object_upgraded_to_maximum_level"));
    // One of each: the restart has not put down second copies beside the upgraded ones.
    EXPECT_EQ(Stats().NumberOf("trading_center") + Stats().NumberOf("exchange_office"), 2);
}

TEST_F(SpecialChainTest, AMissingRoadLeadsToTheRoadMenu) {
    StartCity();
    EXPECT_FALSE(Office().StartUpgrade());
    UnlockLandAt(OfficeCell);
    // True means that the request was dealt with, here by a popup about the road, and not that an
    // upgrade has begun.
    EXPECT_TRUE(Office().StartUpgrade());
    game->Wait(0.5);
    EXPECT_TRUE(game->Shows(Localization::Get("building_needs_road")));
    EXPECT_FALSE(Office().IsUpgrading());
}

TEST_F(SpecialChainTest, ADealRunsWhileTheGameIsClosedAndPaysOnce) {
    StartWithOfficeAt(3);
    City().GiveCurrencies(Cash(20'000'000));
    Office().ExchangeDeals()[3].AcceptDeal();
    game->Wait(0.5);
    // The fourth deal is beyond an office at level 3, and the popup names the price of its next
    // upgrade, as in the fourth row of the steps above.
    EXPECT_TRUE(game->Shows("2,187,500"));
    ClosePopups();
    Office().ExchangeDeals()[2].AcceptDeal();
    Office().ExchangeDeals()[0].AcceptDeal();
    EXPECT_EQ(City().CurrenciesSpent(), Cash(6'250'000));

    RestartCity(80 * 3600);
    // The deal takes 84 hours, of which 80 passed while the game was closed. The next 4 finish it.
    EXPECT_NEAR(Office().ExchangeTimeLeft(), 4 * 3600, 30);
    RestartCity(4 * 3600);
    ASSERT_EQ(Office().ExchangeTimeLeft(), 0);
    // Read after the restart, so the 20 gold must come from the click and not from loading.
    const Decimal gold = Has("Gold");
    Office().ClickHandler(Office().Object());
    RunFrames();
    EXPECT_EQ(Has("Gold"), gold + 20);
    RestartCity();
    EXPECT_FALSE(Office().IsExchanging());
}

TEST_F(SpecialChainTest, AStoredDealThatIsNoLongerOfferedStillPays) {
    StartWithOfficeAt(1);
    City().GiveCurrencies(Cash(2'000'000));
    Office().ExchangeDeals()[0].AcceptDeal();
    // Replaces the profit in the saved record of the office, whose key holds the cell of
    // OfficeCell. No deal pays 25, so the start cannot match it to one, but the stored amount is
    // still owed.
    Storage::Get(StorageLifecycle::Game).GetDictionary("Tile(52,69)").Set("exchangeProfit", std::int64_t(25));
    RestartCity(86400);
    EXPECT_EQ(TakeLogged("Did not find deal with 25 profit."), 1);
    const Decimal gold = Has("Gold");
    Office().ClickProfitIcon(Office().Object());
    RunFrames();
    EXPECT_EQ(Has("Gold"), gold + 25);
}

TEST_F(SpecialChainTest, AHydroStationNeedsBothBanksBeforeItGivesPower) {
    StartCity();
    auto& station = *At<MTRHydroStation>({21, 62});
    UnlockLandAt({25, 62});
    // The station spans the water, and land on one side is not enough.
    EXPECT_EQ(ReasonOf(station), Localization::Get("object_out_of_range"));
    UnlockLandAt({15, 62});
    EXPECT_EQ(City().Power(), 0);
    Upgrade(station);
    // Power comes with the upgrade, not with the land, and there is no second upgrade.
    EXPECT_EQ(City().Power(), station.activatedPowerProduction);
    EXPECT_FALSE(station.CanUpgrade());
    RestartCity();
    EXPECT_EQ(Stats().NumberOf("hydro_station"), 2);
    EXPECT_EQ(Stats().NumberOf("dam"), 1);
}

TEST_F(SpecialChainTest, AMissingCenterGoesOnLockedLandAndOfDoublesTheBestStays) {
    StartWithOfficeAt(1);
    UnlockLandAt({42, 49});
    Rules().DestroyTile(Center().Tile());
    City().GiveCurrencies(Cash(2'000'000));
    Office().ExchangeDeals()[0].AcceptDeal();
    RestartCity();
    // The land at {42, 49} has been bought, so the new center goes to a place that is still
    // locked.
    ASSERT_TRUE(At<MTRTradingCenter>({42, 39}));

    Build("trading_center", {35, 65}).currentLevel = 3;
    Build("trading_center", {35, 70}).currentLevel = 2;
    Build("exchange_office", {40, 70}).currentLevel = 1;
    MTRSpecialBuildingsManager::Instance()->CheckAndRemoveDoubleSpecials();
    // Of the three centers the one at level 3 stays. Both offices are at level 1, and the one with
    // the running deal is kept.
    EXPECT_TRUE(At({35, 65}) && At(OfficeCell));
    EXPECT_FALSE(At({42, 39}) || At({35, 70}) || At({40, 70}));
}

} // namespace
} // namespace Testing
