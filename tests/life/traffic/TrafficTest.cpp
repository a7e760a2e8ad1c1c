/*
 * Checks which vehicles the ways, the emergency buildings and the season bring to the island, and
 * how Santa's craft and cars give gifts. A test sets the date, starts the island, builds with the
 * town helper and compares a census of vehicles by name. Comparing whole maps also catches a kind
 * that should not be there. The season depends on both the date and the Christmas setting.
 */
#include "engine/render/Camera.h"
#include "life/achievements/MTRAchievementManager.h"
#include "life/balloons/MTRFeedbackManager.h"
#include "life/settings/MTRSettings.h"
#include "life/traffic/MTRSantaCraft.h"
#include "life/trains/MTRTrain.h"
#include "support/drive/GameTest.h"
#include "support/drive/Town.h"
#include "ui/popups/FindOnIsland.h"

#include <map>

namespace MTR {
namespace {

using Census = std::map<std::string, int>;

constexpr char December[] = "2025-12-15T12:00:00Z";

class TrafficTest : public Testing::GameTest {
protected:
    // Not done in the constructor, because a test has to set the date before the island starts.
    void Start() {
        StartOnIsland();
        town.emplace(*game);
    }

    /// By template name. A train counts once.
    static Census CountVehicles() {
        Census census;
        // Wagons are vehicles too, so of a train only the locomotive is counted. A kind without
        // vehicles gets no entry at all.
        for (const Vehicle* vehicle : SceneObject::FindAll<Vehicle>())
            if (const auto* wagon = dynamic_cast<const MTRTrain*>(vehicle); !wagon || wagon->IsLocomotive())
                ++census[vehicle->Object().name];
        return census;
    }

    static std::vector<MTRSantaCraft*> Crafts() { return SceneObject::FindAll<MTRSantaCraft>(); }
    static int Gifts() { return FindOnIsland<MTRAchievementManager>()->ChristmasGifts().Value(); }

    static void ExpectFestiveTrain(bool festive) {
        // Without any train the loop below would check nothing and still pass.
        ASSERT_FALSE(SceneObject::FindAll<MTRTrain>().empty());
        for (const MTRTrain* wagon : SceneObject::FindAll<MTRTrain>())
            EXPECT_EQ(wagon->Object().GetComponent<SpriteRenderer>()->GetSprite().Name().starts_with("vehicle/xmas"),
                      festive);
    }

    void SwitchChristmas(bool on) {
        MTRSettings::Instance().SetChristmasSettingEnabled(on);
        game->Wait(0.1);
    }

    std::optional<Testing::Town> town;
};

TEST_F(TrafficTest, FollowsTheWaysTheEmergencyServicesAndTheSeason) {
    game->SetDate(December);
    Start();
    // The date is in the season, so the setting alone keeps Santa's cars away in the first census.
    SwitchChristmas(false);
    town->DrawWay("Road", {{30, 60}, {35, 60}});
    EXPECT_EQ(CountVehicles(), Census()) << "six pieces";

    // Seven rows of 20 make 140 road pieces, including the six already drawn.
    for (int v = 60; v < 67; ++v)
        town->DrawWay("Road", {{30, v}, {49, v}});
    town->DrawWay("Walkway", {{30, 68}, {46, 68}});
    town->DrawWay("River", {{30, 70}, {37, 70}});
    town->Place("fire_department", {31, 73});
    town->Place("hospital", {33, 73});
    town->Place("hospital", {35, 73});
    // 17 pieces of walkway bring two pedestrians and eight of river one boat. The fire department
    // and each hospital add one vehicle of their own.
    EXPECT_EQ(CountVehicles(),
              (Census{{"Car", 15}, {"Taxi", 2}, {"FireTruck", 1}, {"Ambulance", 2}, {"Pedestrian", 2}, {"Boat", 1}}));

    SwitchChristmas(true);
    // Seven pieces of river are too few for a boat, so it is missing from the next census.
    town->Remove({30, 70});
    EXPECT_EQ(
        CountVehicles(),
        (Census{{"Car", 6}, {"Taxi", 1}, {"FireTruck", 1}, {"Ambulance", 2}, {"SantaCar", 5}, {"Pedestrian", 2}}));

    town->Remove({31, 73});
    EXPECT_FALSE(CountVehicles().contains("FireTruck"));
}

TEST_F(TrafficTest, TheSeasonComesAndGoesWithTheDate) {
    game->SetDate("2025-11-29T12:00:00Z");
    Start();
    town->LayOutBusyTown();
    // The days add up from one restart to the next: November 29, December 2, January 2 and January
    // 5.
    for (const auto& [daysAway, season] : {std::pair{0, false}, {3, true}, {31, true}, {3, false}}) {
        SCOPED_TRACE(daysAway);
        Restart(daysAway * 86400.0);
        StartOnIsland();
        EXPECT_EQ(Crafts().size(), season ? 1u : 0u);
        EXPECT_EQ(CountVehicles().contains("SantaCar"), season);
        ExpectFestiveTrain(season);
    }
}

TEST_F(TrafficTest, SwitchingChristmasOnTwiceKeepsOneCraftThatCanBeSwitchedOff) {
    game->SetDate(December);
    Start();
    // A train is needed for ExpectFestiveTrain.
    town->DrawWay("Rail", {{31, 61}, {40, 61}, {40, 66}, {31, 66}, {31, 61}});
    // The season has already brought a craft at the start. A second one made here might be left
    // behind when Christmas is switched off.
    SwitchChristmas(true);
    EXPECT_EQ(Crafts().size(), 1u);
    ExpectFestiveTrain(true);

    SwitchChristmas(false);
    EXPECT_TRUE(Crafts().empty());
    ExpectFestiveTrain(false);
}

TEST_F(TrafficTest, TheCraftGivesOneGiftAFlightAndSantaCarsBringMore) {
    game->SetDate(December);
    Start();
    // The same craft is used for each flight, so the reference holds; between flights it is just
    // not alive.
    MTRSantaCraft& craft = *Crafts().at(0);
    // The achievement's first level would open a popup over the next tap.
    const auto tapCraft = [&] {
        game->Tap("SantaCraft");
        town->DismissPopups();
    };
    for (const int flight : {1, 2}) {
        game->Wait(10);
        tapCraft();
        // The second tap in the same flight must not add a gift, so the total equals the number of
        // the flight.
        tapCraft();
        EXPECT_EQ(Gifts(), flight);
        game->WaitUntil([&] { return !craft.IsAlive(); }, "the end of the flight", 120);
        game->WaitUntil([&] { return craft.IsAlive(); }, "the next flight", 36);
        // A flight has to begin above the visible part of the island, out of the player's sight.
        EXPECT_GT(craft.Object().Position().y, Camera::Main()->VisibleArea().Max().y);
    }

    town->DrawWay("Road", {{32, 62}, {42, 62}, {42, 70}, {32, 70}, {32, 62}});
    game->Wait(1);
    game->Tap("SantaCar/MissionBalloon");
    EXPECT_EQ(Gifts(), 3);
    // A gift from one of Santa's cars counts for Christmas and not as a citizen's gift.
    EXPECT_EQ(FindOnIsland<MTRAchievementManager>()->CitizenGifts().Value(), 0);
    game->Wait(100, 0.1);
    EXPECT_FALSE(SceneObject::Find("SantaCar")->FindChild("MissionBalloon")) << "the next takes at least 110 s";
}

} // namespace
} // namespace MTR
