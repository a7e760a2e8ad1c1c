/*
 * Sets the city's totals, opens the advisor and checks the advice it gives. One test runs through
 * a table of totals; the other follows an offer from the popup to the building being placed. Ask
 * writes a Totals into the game's singletons, shows the advisor and hands back its current advice.
 * The singletons keep what was last written, so the level set by a test holds for its later calls.
 */
#include "city/buildings/MTRCommercialBuilding.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "engine/text/Localization.h"
#include "life/advisor/MTRCityAdvisor.h"
#include "support/drive/GameTest.h"
#include "world/placement/Builder.h"

namespace MTR {
namespace {

// The defaults have power to spare and nothing else, so a case names only the totals that matter
// to it.
struct Totals {
    int power = 100;
    int powerNeeded = 0;
    int happiness = 0;
    int housing = 0;
    int jobs = 0;
    int usedPercent = 10;
};

class CityAdvisorTest : public Testing::GameTest {
protected:
    CityAdvisorTest() { StartOnIsland(); }

    static const MTRCityAdvisor::AdviceProperties& Ask(const Totals& totals) {
        MTRGameState& city = *MTRGameState::Instance();
        city.SetPower(totals.power);
        city.SetPowerNeeded(totals.powerNeeded);
        city.SetHappiness(totals.happiness);
        city.SetHousing(totals.housing);
        city.SetJobs(totals.jobs);
        // With 100 elements unlocked, the number of used ones is also the percentage.
        MTRGameStats::Instance()->NumberOfUnlockedElements = 100;
        MTRGameStats::Instance()->NumberOfUsedElements = totals.usedPercent;
        MTRCityAdvisor::Instance()->Show();
        return MTRCityAdvisor::Instance()->Advice();
    }
};

// Power is judged first, then happiness against housing, then housing against jobs. Power of 95
// for a need of 100 lacks 5, while 96 is enough and lets the next total decide. Housing of 80 with
// 50 jobs gives a deficiency of 30.
TEST_F(CityAdvisorTest, TheFirstLackDecides) {
    const struct {
        Totals totals;
        const char* key;
        int deficiency;
        bool offersBuilding = true;
    } cases[] = {
        {{.power = 0}, "build_powergenerator", 0},
        {{.power = 95, .powerNeeded = 100}, "build_powergenerator", 5},
        {{.power = 96, .powerNeeded = 100, .happiness = 20}, "atttract_people", 20},
        {{.happiness = 95, .housing = 100}, "build_decorations", 5},
        {{.happiness = 96, .housing = 100}, "make_money", 100},
        {{.happiness = 96, .housing = 100, .usedPercent = 96}, "expand", 0, false},
        {{.happiness = 90, .housing = 80, .jobs = 50}, "jobs_needed$n", 30},
        {{.happiness = 90, .housing = 49, .jobs = 50}, "more_people_needed$1", 1},
        {{.happiness = 90, .jobs = 50}, "people_needed", 50},
        {{.happiness = 50, .housing = 50, .jobs = 50, .usedPercent = 80}, "balanced", 0, false},
        {{.happiness = 50, .housing = 50, .jobs = 50, .usedPercent = 86}, "expand", 0, false},
        {{.happiness = 60, .housing = 50, .jobs = 50}, "atttract_more_people", 10},
    };
    for (const auto& [totals, key, deficiency, offersBuilding] : cases) {
        SCOPED_TRACE(key);
        const auto& advice = Ask(totals);
        EXPECT_EQ(advice.textKey, std::string("city_advisor_") + key);
        EXPECT_EQ(advice.deficiency, deficiency);
        EXPECT_EQ(advice.cancelButtonText.empty(), !offersBuilding);
        EXPECT_TRUE(Localization::Exists(advice.textKey) && advice.image);
        // A brace left over would be a placeholder that got no value.
        EXPECT_EQ(advice.text.find('{'), std::string::npos);
    }
}

TEST_F(CityAdvisorTest, OffersTheSmallestBuildingThatIsEnoughAndStartsPlacingIt) {
    MTRGameState::Instance()->SetLevel(20);
    std::vector<int> sizes;
    for (MTRCommercialBuilding* shop : MTRGameStats::Instance()->CommercialBuildings())
        if (shop->IsUnlocked() && shop->IsBuildable() && shop->Object().name != "world_bank")
            sizes.push_back(shop->maxEmployeesBaseValue);
    std::ranges::sort(sizes);
    const auto jobsOffered = [](int lack) {
        // Jobs stay at 0, so the lack of jobs equals the housing. Twice as much happiness keeps
        // decorations from being the answer.
        const auto& advice = Ask({.happiness = 2 * lack, .housing = lack});
        return advice.getter(*advice.advicedBuilding);
    };
    // A lack beyond the size of every shop falls back to the largest one.
    EXPECT_EQ(jobsOffered(100000), sizes.back());
    EXPECT_EQ(jobsOffered(sizes[3]), sizes[3]);

    game->Wait(1);
    // The last call of jobsOffered left the advisor open, and the green button accepts that offer.
    game->Tap("GreenButton");
    game->Wait(1);
    const GridTile* preview = SceneObject::FindAll<Builder>().at(0)->currentTile();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Object().name, MTRCityAdvisor::Instance()->Advice().advicedBuilding->Object().name);
}

} // namespace
} // namespace MTR
