/*
 * Drives a running game through the life of a station's train: how it calls, pays, passes, grows,
 * shrinks and vanishes with its track. The fixture builds one small powered town with a ring of
 * rails; the tests then change the station, the track or the clock and look at the wagons in the
 * scene. The helpers look wagons up afresh on each call, because a train can be replaced during a
 * test. Collect follows WaitForCall, which makes sure that a profit is waiting and the train
 * stands still.
 */
#include "city/state/MTRGameState.h"
#include "engine/text/Localization.h"
#include "life/trains/MTRTrain.h"
#include "life/trains/MTRTrainStation.h"
#include "support/drive/GameTest.h"
#include "support/drive/Town.h"
#include "world/grid/GridTileIcon.h"

#include <gmock/gmock.h>
#include <set>

namespace MTR {
namespace {

using testing::UnorderedElementsAre;

constexpr double LongFrame = 0.1;
// Both sides of the ring span 8 cells, so the closed loop has 4 * 8 = 32 pieces.
constexpr int RingPieces = 32;

/// A ring of rails from (38, 62) to (46, 70), and a staffed station on its east side.
class TrainTest : public Testing::GameTest {
protected:
    TrainTest() {
        StartOnIsland();
        town.emplace(*game);
        town->DrawWay("Rail", {{38, 62}, {46, 62}, {46, 70}, {38, 70}, {38, 62}});
        town->Place("solar_farm", {40, 64});
        town->Place("apartment_block", {40, 66});
        town->Place("school", {40, 68});
        station = static_cast<MTRTrainStation&>(town->Place("train_station", {45, 66}));
    }

    static std::vector<MTRTrain*> Wagons() { return SceneObject::FindAll<MTRTrain>(); }
    // The chain runs from the rear wagon to the engine, so its last element leads. With no wagon
    // in the scene, at(0) throws.
    static MTRTrain& Locomotive() { return *Wagons().at(0)->WagonList()->back(); }
    static Decimal Cash() { return MTRGameState::Instance()->Balance().GetValue("Cash"); }

    void WaitForCall() {
        game->WaitUntil([&] { return station->IsProfitWaiting() && Locomotive().IsStopped(); }, "a train", 200);
    }

    void Collect() {
        town->DismissPopups();
        game->Tap(*GridTileIcon::Instance(*station).icon());
        game->Wait(0.1);
    }

    /// Levels alone decide the train's length.
    void SetStationLevel(int level) {
        // Written straight into the field, so no upgrade runs and no cash is spent. The short wait
        // gives the game some frames to act on it.
        station->currentLevel = level;
        game->Wait(0.2);
    }

    /// On a ring without U-turns, the way between two wagons is as long as the sum of their offsets.
    void ExpectWhole(std::size_t length) {
        const MTRTrain::WagonChain& chain = *Locomotive().WagonList();
        // The count over the scene also catches a wagon that has dropped out of the chain, which
        // the chain's own size can't show.
        ASSERT_EQ(Wagons().size(), length);
        ASSERT_EQ(chain.size(), length);
        for (std::size_t i = 1; i < length; ++i) {
            const GridPoint behind = chain[i - 1]->CurrentLocation(), ahead = chain[i]->CurrentLocation();
            EXPECT_NEAR(std::abs(ahead.u - behind.u) + std::abs(ahead.v - behind.v), 1.65, 0.02) << "wagon " << i;
        }
    }

    std::optional<Testing::Town> town;
    Ref<MTRTrainStation> station;
};

TEST_F(TrainTest, CallsAtTheStationAndPaysForItsRide) {
    WaitForCall();
    // A southbound train halts at v = 66 and a northbound one at v = 64, so the expected cell
    // depends on the way it runs.
    const GridIndex platformEnd(46, Locomotive().CurrentDirection() == Direction::South ? 66 : 64);
    game->Wait(400, LongFrame);
    EXPECT_EQ(Locomotive().CurrentLocationIndex(), platformEnd) << "it waits for the player";
    ASSERT_EQ(station->Employees(), 30);

    Collect();
    EXPECT_FALSE(Locomotive().IsStopped());
    EXPECT_TRUE(station->Profit().IsEmpty());
    EXPECT_THAT(station->GetTimeUntilProfitString("0:02"),
                testing::HasSubstr(Localization::Get("trainstation_wait_for_train")));

    // A lap at 0.95 pieces a second takes 34 seconds, and a minute's ride pays 1800.
    WaitForCall();
    // 32 / 0.95 is 33.7 seconds, counted as 34, and 1800 / 60 * 34 gives the 1020 checked below.
    EXPECT_EQ(station->ProfitMultiplyer(), 34);
    town->DismissPopups();
    const Decimal before = Cash();
    Collect();
    EXPECT_EQ(Cash() - before, Decimal(1020));
    ExpectWhole(2);

    // The town and the station belong to the ended game, so both must be set again before
    // WaitForCall uses the station.
    Restart();
    StartOnIsland();
    town.emplace(*game);
    station = SceneObject::FindAll<MTRTrainStation>().at(0);
    WaitForCall();
}

TEST_F(TrainTest, AStationNeedsPlainRailsAlongItsPlatform) {
    using Stop = std::pair<const GridIndex, Direction>;
    EXPECT_THAT(station->TrainStops,
                UnorderedElementsAre(Stop{{46, 66}, Direction::South}, Stop{{46, 64}, Direction::North}));
    const auto& mirrored = static_cast<MTRTrainStation&>(town->Place("train_station", {44, 69}, true));
    EXPECT_THAT(mirrored.TrainStops,
                UnorderedElementsAre(Stop{{44, 70}, Direction::East}, Stop{{42, 70}, Direction::West}));

    // The road crosses the ring at (46, 65), between the two stops, and this one cell costs the
    // station both of them.
    town->DrawWay("Road", {{46, 65}, {48, 65}});
    EXPECT_TRUE(station->TrainStops.IsEmpty());
    game->WaitUntil([&] { return station->IsOperational(); }, "staff", 100);
    town->DismissPopups();
    game->Tap("missing_rails");
    game->Wait(1);
    EXPECT_TRUE(game->Shows(Localization::Get("building_needs_railway")));

    town->Remove({46, 65});
    town->DrawWay("Rail", {{46, 65}});
    EXPECT_EQ(station->TrainStops.Count(), 2);
    EXPECT_FALSE(SceneObject::Find("missing_rails"));
}

TEST_F(TrainTest, AnUpgradeSendsTheTrainOnAndItThenPasses) {
    WaitForCall();
    MTRGameState::Instance()->GiveCurrencies({"Cash", 1'000'000});
    ASSERT_TRUE(station->StartUpgrade());
    EXPECT_EQ(station->ProfitMultiplyer(), 0);
    // 37 seconds are more than a lap of 33.7, so the train comes past the platform at least once,
    // wherever it started.
    for (int second = 0; second < RingPieces + 5; ++second) {
        game->Wait(1, LongFrame);
        ASSERT_TRUE(station->IsUpgrading());
        ASSERT_FALSE(Locomotive().IsStopped());
    }
}

TEST_F(TrainTest, StaysWholeAsItShrinksAndGrows) {
    town->Remove({40, 64}); // without power the station lets it pass
    const Ref<MTRTrain> locomotive = Locomotive();
    // Level 0 gives 2 wagons, 1 and 2 give 3, 3 gives 4, 5 gives 5 and 10 gives 7. The order goes
    // up and down, and each step starts from a train of another length.
    for (const auto& [level, length] : {std::pair{5, 5u}, {0, 2u}, {5, 5u}, {2, 3u}, {3, 4u}, {1, 3u}, {10, 7u}}) {
        locomotive->ContinueTrain();
        SetStationLevel(level);
        for (int step = 0; step < 30; ++step)
            game->Wait(1, 1.0 / 3);
        ASSERT_EQ(&Locomotive(), locomotive);
        ExpectWhole(length);
        // A set drops duplicates, so two wagons with the same id would leave it smaller than the
        // train.
        std::set<int> ids;
        for (const MTRTrain* wagon : Wagons())
            ids.insert(wagon->WagonId);
        EXPECT_EQ(ids.size(), length);
    }
    // The removed power plant's balancing, at its next step.
    EXPECT_EQ(TakeLogged("sceneObject (unknown) that has been destroyed.\n/Island/Grid/solar_farm: "), 1);
}

TEST_F(TrainTest, AStandingTrainGrowsOnlyOnceItMovesAgain) {
    WaitForCall();
    const Ref<MTRTrain> locomotive = Locomotive();
    // Level 3 calls for four wagons, yet the waiting train must keep its two until the tap sends
    // it on.
    SetStationLevel(3);
    game->Wait(10, LongFrame);
    ExpectWhole(2);

    Collect();
    game->Wait(10, LongFrame);
    ASSERT_EQ(&Locomotive(), locomotive);
    ExpectWhole(4);
}

TEST_F(TrainTest, ATrainSentOnBeforeItHaltsDoesNotHalt) {
    game->WaitUntil([&] { return station->IsOperational(); }, "staff", 100);
    // One long step takes it to the station, between two frames.
    for (int piece = 0; piece < 2 * RingPieces && station->ProfitMultiplyer() == 0; ++piece)
        for (MTRTrain* wagon : Wagons())
            wagon->UpdatePosition(1);
    // The train has reached the station but hasn't stopped yet. Demolition starts in exactly this
    // gap, before another frame runs.
    ASSERT_GT(station->ProfitMultiplyer(), 0);
    ASSERT_FALSE(Locomotive().IsStopped());
    station->StartDemolishing();
    game->Wait(1);
    EXPECT_FALSE(Locomotive().IsStopped());
}

TEST_F(TrainTest, LosingARailUnderAWaitingTrainTakesAllOfItAway) {
    SetStationLevel(3);
    WaitForCall();
    // A copy, because the chain goes away with its train. The Refs in it turn false once their
    // wagons are destroyed.
    const MTRTrain::WagonChain oldTrain = *Locomotive().WagonList();
    town->Remove(oldTrain.at(1)->CurrentLocationIndex());
    for (const Ref<MTRTrain>& wagon : oldTrain)
        EXPECT_FALSE(wagon);
    game->WaitUntil([] { return Wagons().size() == 4; }, "another train");
}

TEST_F(TrainTest, NoWagonIsLeftStandingWhenTheTrackGetsTooShortForATrain) {
    WaitForCall();
    // Takes 23 of the 32 pieces and leaves the nine at u = 46, so the platform still has its rails
    // but the way round is gone.
    for (int v = 62; v <= 70; ++v)
        for (int u = 38; u < 46; ++u)
            if (u == 38 || v == 62 || v == 70)
                town->Remove({u, v});
    EXPECT_TRUE(Wagons().empty());
}

} // namespace
} // namespace MTR
