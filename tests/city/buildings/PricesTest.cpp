/*
 * Pins down what things cost: purchases, upgrades and speed-ups, along with when an offer is on
 * sale and how it is described. Most tests make their own templates with CityTest::Custom, so the
 * expected prices rest on figures written here and not on the catalogue. Prices are read from a
 * template's or a building's component. Multipliers sent by the server change later readings, so
 * the plain prices are checked before a response is handled.
 */
#include "city/CityTest.h"
#include "city/buildings/MTRCommercialBuilding.h"
#include "city/buildings/MTRPowerBuilding.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "core/economy/Formatter.h"
#include "online/web/MTRWebService.h"

namespace Testing {
namespace {

using enum BuildingKind;
using PricesTest = CityTest;

TEST_F(PricesTest, CopiesPastTheLimitCostGoldAndGoldBuildingsGetDearer) {
    StartCity();
    const Template limited = Custom(Residential, [](CatalogueEntry& house) {
        house.maxFacilities = 3;
        house.maxPeopleBaseValue = 50;
    });
    const auto forGold = [](CatalogueEntry& entry) { entry.initialPurchasePrice = Gold(10); };
    const Template park = Custom(Decoration, forGold);
    const Template plant = Custom(Power, forGold);
    const auto priceOf = [](const Template& source) { return source.GetComponent<MTRBuilding>()->PurchasePrice(); };

    // All three have one name, and so one count.
    Build(limited, {40, 70});
    Build(limited, {41, 70});
    // With two of three allowed copies standing, the next still costs its 100 cash. The third copy
    // fills the limit and turns the price to gold.
    EXPECT_EQ(priceOf(limited), Cash(100));
    Build(limited, {42, 70});
    EXPECT_EQ(priceOf(limited), Gold(4 + 2));
    // Three standing copies raise the decoration from 10 gold to 16, while the power plant stays
    // at 10.
    EXPECT_EQ(priceOf(park), Gold(16));
    EXPECT_EQ(priceOf(plant), Gold(10));

    // The server's numbers have a point, whatever the player's language writes.
    Formatter::Instance().Reset("de-DE");
    MTRWebService::Instance()->HandlePullResponse("residentialBuildingCostGoldMultiplier=0.5");
    // The multiplier halves the 6 gold from before.
    EXPECT_EQ(priceOf(limited), Gold(3));
}

TEST_F(PricesTest, EachKindPricesItsUpgrades) {
    struct Case {
        BuildingKind kind;
        std::function<void(CatalogueEntry&)> tune;
        // One entry per upgrade, in order: each cost is checked first and then paid, so the next
        // entry is priced at the level just reached.
        std::vector<int> cashByLevel;
    };
    const Case cases[] = {
        {Decoration, [](auto& e) { e.initialPurchasePrice = Cash(10000); }, {1000, 2000}},
        {Decoration, [](auto& e) { e.initialPurchasePrice = Gold(4); }, {10000, 20000}},
        {Residential, [](auto& e) { e.maxPeopleBaseValue = 10; }, {3000, 4500, 6760}},
        {Residential, [](auto& e) { e.maxPeopleBaseValue = 10, e.initialPurchasePrice = Cash(50000); }, {5000}},
        {Community, [](auto& e) { e.baseHappinessValue = 50; }, {6500, 8450}},
        {Power, [](auto& e) { e.basePowerProduction = 20, e.initialPurchasePrice = Cash(50000); }, {5500, 6000}},
        {Power, [](auto& e) { e.basePowerProduction = 20, e.initialPurchasePrice = Gold(10); }, {3300}},
        {Power, [](auto& e) { e.basePowerProduction = 5; }, {0, 24}},
        {Commercial, [](auto& e) { e.profitTime = 60, e.baseProfitCurrencies = Cash(100) + XP(10); }, {75, 165, 282}},
    };
    StartCity();
    int u = 32;
    for (const Case& each : cases) {
        MTRBuilding& building = Build(Custom(each.kind, each.tune), {u++, 70});
        for (int cash : each.cashByLevel) {
            // `u` has already moved on to the next cell: the first case stands at 32, leaves `u`
            // at 33 and is reported as case 0.
            EXPECT_EQ(building.UpgradeCost(), Cash(cash)) << "case " << u - 33;
            Upgrade(building);
        }
    }
    // Cells map back to cases by u - 32. Case 2 went through three upgrades, from 10 people to 16;
    // case 5 through two, from 20 power to 24. Case 8 pays 160 cash and 10 XP every 60 seconds, so
    // 60 times an hour.
    EXPECT_EQ(At<MTRResidentialBuilding>({34, 70})->MaxPeople(), 16);
    EXPECT_EQ(At<MTRPowerBuilding>({37, 70})->PowerProduction(), 24);
    EXPECT_EQ(At<MTRCommercialBuilding>({40, 70})->ProfitPerHour(), (Cash(160) + XP(10)) * 60);
    ExpectTotalsToAgreeWithBuildings();
}

TEST_F(PricesTest, SpeedUpsArePricedByTheSecondsLeftAndTheCitysIncome) {
    StartCity();
    int u = 32;
    // Leaves the site under construction, each on a fresh cell, and lets half a second pass, so
    // that 901 seconds are priced with about 900.5 left.
    const auto siteWith = [&](int seconds) -> MTRBuilding& {
        const Template source = Custom(Decoration, [&](CatalogueEntry& site) { site.constructionTime = seconds; });
        Rules().BeginBuild(source, GridIndex(u++, 70));
        MTRBuilding& site = *Rules().FinishBuild()->Object().GetComponent<MTRBuilding>();
        game->Skip(0.5);
        return site;
    };
    for (const auto& [seconds, gold] : {std::pair{900, 1}, {901, 1}, {2940, 1}, {3000, 2}, {86400, 29}})
        EXPECT_EQ(siteWith(seconds).SpeedupCostGold(), gold) << seconds;
    // No building earns anything yet, so this is the price without any income.
    EXPECT_EQ(siteWith(30).SpeedupCostCash(), 750);

    Build(Custom(Commercial, [](auto& e) { e.profitTime = 3600, e.baseProfitCurrencies = Cash(1'000'000); }), {32, 72});
    // The shop brings in 1,000,000 an hour, and two hours cost a tenth of what it earns in them:
    // 200,000. The server's 0.5 then halves that.
    EXPECT_EQ(siteWith(7200).SpeedupCostCash(), 200000);
    MTRWebService::Instance()->HandlePullResponse("upspeedCostCashMultiplier=0.5\nupspeedCostGoldMultiplier=2");
    EXPECT_EQ(siteWith(7200).SpeedupCostCash(), 100000);
    EXPECT_EQ(siteWith(6000).SpeedupCostGold(), 6);
}

TEST_F(PricesTest, AnUpgradeUnderWayIsNotPaidForTwice) {
    StartCity();
    MTRBuilding& house = Build("cottage", {40, 70});
    ASSERT_TRUE(house.StartUpgrade());
    const Currencies spent = City().CurrenciesSpent();
    // The refusal has to come before any payment, which is why the spent total is compared and not
    // only the result.
    EXPECT_FALSE(house.StartUpgrade());
    EXPECT_EQ(City().CurrenciesSpent(), spent);
}

TEST_F(PricesTest, ChristmasBuildingsAreSoldOnlyInSeason) {
    game->SetDate("2025-12-24T12:00:00Z");
    StartCity();
    const MTRBuilding& market = *TemplateNamed("christmas_market").GetComponent<MTRBuilding>();
    EXPECT_TRUE(market.IsBuildable());
    // Thirty days lead from 24 December to 23 January. The same template is asked again without a
    // restart, so the season must be judged at the time of the call.
    game->Skip(30 * 86400);
    EXPECT_FALSE(market.IsBuildable());
}

TEST_F(PricesTest, EveryOfferIsDescribedWithoutAMissingText) {
    StartCity();
    EXPECT_EQ(InfoOf(*TemplateNamed("cottage").GetComponent<MTRBuilding>()),
              "Price: 2,500 cash\nSize: 1x1\nXP: 35 XP\nResidents: 6\nPower needed: 2\nBuilding time: 0:30");
    // Either character alone fails the offer: an underscore hints at a text key shown raw, a brace
    // at a placeholder left unfilled.
    for (MTRBuilding* offer : Stats().AllBuildings())
        EXPECT_EQ(InfoOf(*offer).find_first_of("_{"), std::string::npos) << offer->CachedName();
}

} // namespace
} // namespace Testing
