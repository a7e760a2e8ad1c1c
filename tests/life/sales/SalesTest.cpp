/*
 * Checks what a sale's list of types puts on offer, and when the sale manager starts and ends its
 * sales. The current sale can combine a private one, earned by level and time played, with one
 * announced by the web service. Tests change the level or let hours pass, then read the manager's
 * current sale. The level, the minutes and the running sales carry over from one step to the next.
 */
#include "city/state/MTRGameState.h"
#include "life/sales/MTRSaleManager.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "online/web/MTRWebService.h"
#include "support/drive/GameTest.h"

namespace MTR {
namespace {

constexpr double Hour = 3600;

TEST(SaleTest, ItsTypesSayWhatIsOnSale) {
    const Sale listed({"gold,expansions"});
    EXPECT_TRUE(listed.Gold() && listed.Expansions() && listed.HasSale() && !listed.Cash());
    // A single item is on sale here without counting as a general sale.
    const Sale item({"unit.villa"});
    EXPECT_TRUE(item.Items() && !item.HasSale());
    // A private sale covers cash and gold without naming them, but not expansions.
    const Sale own({"private"});
    EXPECT_TRUE(own.Private() && own.Cash() && own.Gold() && !own.Expansions());
    EXPECT_EQ(Sale().ToString(), "[Sale: empty (Expires in: never)]");
    EXPECT_EQ(item.Combine(listed).ToString(), "[Sale: unit.villa,gold,expansions (Expires in: never)]");
}

class SaleManagerTest : public Testing::GameTest {
protected:
    SaleManagerTest() { StartOnIsland(); }

    static const Sale& Current() { return MTRSaleManager::Instance()->CurrentSale(); }
    static double HoursLeft() { return (Current().Expiration() - DateTime::UtcNow()).TotalHours(); }
    static void FinishTutorial() { SceneObject::FindAll<MTRTutorialManager>().at(0)->QuitTutorial(); }

    // The sale is read straight after the level is set, with no time in between. The level stays
    // set for later steps.
    static bool SaleAtLevel(int level) {
        MTRGameState::Instance()->SetLevel(level);
        return Current().Private();
    }

    void Pass(double hours) {
        game->Skip(hours * Hour);
        // The short run after the skip lets the manager notice the new time.
        game->Wait(0.1);
    }
};

TEST_F(SaleManagerTest, TheFirstPrivateSaleIsLongAndLaterOnesMustBeEarned) {
    EXPECT_FALSE(SaleAtLevel(12)) << "during the tutorial";
    FinishTutorial();
    EXPECT_FALSE(SaleAtLevel(11));
    EXPECT_TRUE(SaleAtLevel(12));
    EXPECT_NEAR(HoursLeft(), 36, 0.01);

    // The first sale began at level 12. A new one needs 72 hours since then, two more levels and
    // 60 minutes played, and each check below lacks just one of these.
    Pass(71);
    MTRGameState::Instance()->SetTotalMinutesPlayed(60);
    EXPECT_FALSE(SaleAtLevel(14)) << "under three days";
    Pass(1);
    EXPECT_FALSE(SaleAtLevel(13)) << "one level more";
    MTRGameState::Instance()->SetTotalMinutesPlayed(59);
    EXPECT_FALSE(SaleAtLevel(14)) << "under an hour played";
    MTRGameState::Instance()->SetTotalMinutesPlayed(60);
    // The level already stands at 14, so 15 makes it change once more, now with all conditions
    // met.
    EXPECT_TRUE(SaleAtLevel(15));
    EXPECT_NEAR(HoursLeft(), 2, 0.01);
}

TEST_F(SaleManagerTest, BothSalesSurviveARestartAndEachEndsAtItsOwnTime) {
    FinishTutorial();
    SaleAtLevel(12);
    // 7200 seconds are two hours, against 36 for the private sale. After the hour of the restart,
    // the nearer end is one hour away.
    MTRWebService::Instance()->HandlePullResponse("saletype=expansions\nsaleseconds=7200");

    Restart(Hour);
    StartOnIsland();
    EXPECT_TRUE(Current().Private() && Current().Expansions());
    EXPECT_NEAR(HoursLeft(), 1, 0.01);

    int changes = 0;
    // Added after the restart, so that it listens to the new manager and counts just the two
    // endings.
    MTRSaleManager::Instance()->SaleChanged.Add([&](const Sale&, const Sale&) { ++changes; });
    Pass(1);
    EXPECT_TRUE(Current().Private() && !Current().Expansions());
    // Three of the 36 hours would leave 33; only two have passed, so 34 remain.
    EXPECT_NEAR(HoursLeft(), 34, 0.01);
    Pass(34);
    EXPECT_FALSE(Current().HasSale());
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace MTR
