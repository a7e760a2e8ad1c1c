/*
 * Follows a building through construction, upgrade, demolition, speed-up and power use on the
 * island of WorldTest. The tests start work with a call or a helper, move the clock with Pass() or
 * Restart(), and read state, stored values and the history that TestBuilding keeps. Their times
 * rest on 600 seconds of construction, 100 of demolition and the 420 that a first upgrade of the
 * house takes.
 */
#include "engine/render/SpriteRenderer.h"
#include "world/WorldFixture.h"
#include "world/grid/GridTileIcon.h"

namespace Testing {

using BuildingTest = WorldTest;

constexpr GridIndex Lot{5, 5};

TEST_F(BuildingTest, APreviewConfirmedInItsFirstFrameIsConstructedOnce) {
    std::vector<BuildingActivity> reported;
    island->BuildingActed.Add([&](BuildingActivity activity, const std::string&) { reported.push_back(activity); });
    TestBuilding& house = Place("house", Lot);
    RunFrames(2);
    EXPECT_EQ(house.history, "started ");
    EXPECT_EQ(reported, std::vector{BuildingActivity::Construction});
    EXPECT_EQ(house.Object().ChildCount(), 1u);

    Pass(ConstructionSeconds);
    Clickable::Instance(house).OnClick(house.Object());
    EXPECT_EQ(house.taps, 1);
}

TEST_F(BuildingTest, WithoutAConstructionTimeItIsFinishedAsItIsPlaced) {
    EXPECT_EQ(Place("hut", Lot).state(), BuildingState::Normal);
    EXPECT_FALSE(SavedCity().GetOrAddDictionary("Tile(5,5)").Contains("constructed"));
}

TEST_F(BuildingTest, TheSiteStandsInForTheBuildingAndHidesWithIt) {
    const TestBuilding& house = Place("house", Lot);
    const Ref<Renderer> site = house.Object().FindChild("site")->GetComponent<Renderer>();
    Build().SetTilesHidden(true);
    EXPECT_FALSE(site->IsEnabled());
    Build().SetTilesHidden(false);
    EXPECT_TRUE(site->IsEnabled());
    // Showing the tiles again must not bring out the building itself while the site still stands.
    EXPECT_FALSE(house.Tile()->Renderer()->IsEnabled());

    Pass(ConstructionSeconds);
    EXPECT_FALSE(site);
    EXPECT_TRUE(house.Tile()->Renderer()->IsEnabled());
}

TEST_F(BuildingTest, TimedWorkEndsOnTimeAcrossAnyNumberOfRestarts) {
    Place("house", Lot);
    Restart(200);
    Restart(200);
    EXPECT_NEAR(BuildingAt(Lot)->ConstructionTimeLeft(), 200, 1);
    Restart(200);
    ASSERT_EQ(BuildingAt(Lot)->state(), BuildingState::Normal);
    EXPECT_EQ(BuildingAt(Lot)->Happiness(), 20);

    BuildingAt(Lot)->StartUpgrade();
    Restart(100);
    Restart(100);
    // Two absences of 100 seconds leave 420 - 100 - 100 = 220.
    EXPECT_NEAR(BuildingAt(Lot)->UpgradeTimeLeft(), 220, 1);
    EXPECT_EQ(IconOf(*BuildingAt(Lot)), "Upgrading");
    // This building was created by the last restart, so an empty history shows that resumed work
    // is not announced as started again.
    EXPECT_EQ(BuildingAt(Lot)->history, "");
    Restart(220);
    EXPECT_EQ(BuildingAt(Lot)->CurrentLevel(), 1);
    EXPECT_EQ(BuildingAt(Lot)->Happiness(), 22);

    BuildingAt(Lot)->StartDemolishing();
    Restart(40);
    Restart(40);
    EXPECT_NEAR(BuildingAt(Lot)->DemolishTimeLeft(), 20, 1);
    Restart(20);
    EXPECT_EQ(NameAt(Lot), "");
    EXPECT_FALSE(SavedCity().Contains("Tile(5,5)"));
}

TEST_F(BuildingTest, ASpeedUpCompletesInTheNextFrameEvenIfThatIsAfterARestart) {
    TestBuilding& house = Place("house", Lot);
    house.FinishConstruction();
    // The second call adds nothing, as the single "speedup " shows, and completion waits for the
    // next frame.
    house.FinishConstruction();
    EXPECT_EQ(house.history, "started speedup ");
    EXPECT_EQ(house.state(), BuildingState::Constructing);
    RunFrames();
    EXPECT_EQ(house.state(), BuildingState::Normal);

    house.StartUpgrade();
    house.FinishUpgrade();
    // No time passes and no frame is run first, so the level can only come from the speed-up
    // having been saved.
    Restart();
    EXPECT_EQ(BuildingAt(Lot)->CurrentLevel(), 1);
}

TEST_F(BuildingTest, ABuildingTakenOffAnObjectThatStaysLeavesNoWorkToRunOnIt) {
    // Its object lives on, so only stopping its routines as it goes keeps them from resuming on it.
    TestBuilding& house = Place("house", Lot);
    // Taken while the building still exists; once its component is destroyed, only the object may
    // be used.
    const Ref<SceneObject> object = &house.Object();
    house.DestroyComponent();
    RunFrames();
    Pass(ConstructionSeconds);
    EXPECT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Building>(), nullptr);
}

TEST_F(BuildingTest, DemolitionAbandonsAnUpgrade) {
    TestBuilding& house = PlaceFinished("house", Lot);
    house.basePowerNeeded = 20;
    house.StartUpgrade();
    Pass(house.UpgradeTime() - 10);
    house.StartDemolishing();
    EXPECT_FALSE(house.StartUpgrade());
    // Ten seconds of the upgrade were left, so 20 would have completed it, while the demolition
    // needs 100 and is still running.
    Pass(20);
    EXPECT_EQ(house.CurrentLevel(), 0);
    EXPECT_EQ(house.Happiness(), 0);
    EXPECT_EQ(house.PowerNeeded(), 0);
    EXPECT_FALSE(SavedCity().GetOrAddDictionary("Tile(5,5)").Contains("upgradedTime"));
}

TEST_F(BuildingTest, UpgradesRunOneAtATimeAndStopAtTheMaximum) {
    TestBuilding& house = PlaceFinished("house", Lot);
    house.maximumLevel = 1;
    EXPECT_TRUE(house.StartUpgrade());
    EXPECT_FALSE(house.StartUpgrade());
    Pass(10000);
    // Refused for the level this time, not for running work, and only this refusal logs the
    // message counted below.
    EXPECT_FALSE(house.StartUpgrade());
    EXPECT_EQ(house.CurrentLevel(), 1);
    EXPECT_EQ(TakeLogged("house: Cannot upgrade, since current level is 1 and maximum level is 1"), 1);
}

TEST_F(BuildingTest, UpgradeTimeGrowsWithLevelAndConstructionTime) {
    // Needs no scene, since the time follows from the fields set here: 600 seconds of construction
    // add 420 - 180 = 240, and two levels add 600 - 420 = 180.
    TestBuilding building;
    const std::array<int, 3> cases[] = {{600, 0, 420}, {600, 2, 600}, {0, 0, 180}};
    for (const auto& [constructionTime, level, seconds] : cases) {
        building.constructionTime = constructionTime;
        building.currentLevel = level;
        EXPECT_EQ(building.UpgradeTime(), seconds);
    }
}

TEST_F(BuildingTest, ActivationIsAFirstUpgradeWithItsOwnTerms) {
    // The fixture's buildings have checkForRoad set, so a road beside the lot keeps that check out
    // of the icons compared here.
    Draw("Road", {6, 5});
    TestBuilding& house = PlaceFinished("house", Lot);
    house.activatable = true;
    house.activationTime = 50;
    house.activationCost = Currencies("Gold", 7);
    house.UpdateActivateHintIcon();
    EXPECT_EQ(IconOf(house), "Activatable");
    EXPECT_EQ(house.Happiness(), 0);
    EXPECT_EQ(house.UpgradeCost().GetValue("Gold"), Decimal(7));

    std::optional<BuildingActivity> reported;
    island->BuildingActed.Add([&](BuildingActivity activity, const std::string&) { reported = activity; });
    house.StartUpgrade();
    Pass(50);
    EXPECT_EQ(reported, BuildingActivity::Activate);
    EXPECT_EQ(IconOf(house), "");

    UpgradableBuilding::SetLevelIconsHidden(false, &Grid());
    EXPECT_EQ(GridTileIcon::Instance(house).icon()->name, "level 0");
}

TEST_F(BuildingTest, PowerIsTakenAndGivenUpByTheCitysShortage) {
    Draw("Road", {6, 5});
    TestBuilding& hut = Place("hut", Lot);
    hut.SetPowerNeeded(40);
    // A shortage makes the hut give up power, down to zero: 40 - 30 = 10, but 20 - 30 gives 0. A
    // surplus lets it take more, up to its need: 20 + 30 stops at 40. The percentage is the part
    // of the 40 that it lacks, so 10 consumed gives 75.
    const struct {
        int shortage, before, after, percentage;
    } cases[] = {{30, 20, 0, 100}, {30, 40, 10, 75}, {0, 20, 20, 50}, {-30, 0, 30, 25}, {-30, 20, 40, 0}};
    for (const auto& step : cases) {
        hut.shortage = step.shortage;
        hut.SetPowerConsumed(step.before);
        Pass(5);
        EXPECT_EQ(hut.PowerConsumed(), step.after);
        EXPECT_EQ(hut.PowerShortagePercentage(), step.percentage);
        EXPECT_EQ(IconOf(hut), step.after < 40 ? "LowPower" : "");
    }
    Restart();
    // The new hut starts with a shortage of 0, so it keeps the 40 that the last step left it.
    EXPECT_EQ(BuildingAt(Lot)->PowerConsumed(), 40);
}

TEST_F(BuildingTest, EachLevelAddsATenthOfTheBaseValues) {
    TestBuilding& house = Place("house", Lot);
    house.basePowerNeeded = 5;
    house.baseHappinessValue = -10;
    Pass(ConstructionSeconds);
    EXPECT_EQ(house.UpgradeHappiness(1), -1);
    // Fractions of power are dropped: 5 + 0.5 gives 5 at level 1, and 5 + 1 gives 6 at level 2.
    for (const auto& [power, happiness] : {std::pair{5, -11}, std::pair{6, -12}}) {
        house.StartUpgrade();
        Pass(house.UpgradeTime());
        EXPECT_EQ(house.PowerNeeded(), power);
        EXPECT_EQ(house.Happiness(), happiness);
    }
}

} // namespace Testing
