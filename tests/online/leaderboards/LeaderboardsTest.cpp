/*
 * Posts signed scores to a fake platform and checks the boards that LeaderboardController fetches,
 * stores and ranks. PostLevel creates the player if needed, signs a record and sends it, after
 * which the tests read the rank and pages from boards. MakeClient is separate from the constructor
 * because the restart test needs a second controller over the same saved data. Leaderboard is also
 * tested alone, without a server.
 */
#include "core/storage/StoredValue.h"
#include "online/PlatformTest.h"
#include "online/leaderboards/LeaderboardController.h"

#include <climits>

namespace Kestrel::Cloud {
namespace {

using Testing::FakePlatform;

const std::string Board = std::string("/leaderboards/boards/") + FakePlatform::GameId;

// A negative result puts a first, so higher scores lead: for 5 against 3 it gives 3 - 5 = -2.
int ByLevel(const LeaderboardEntry& a, const LeaderboardEntry& b) {
    return b.PrimaryScore() - a.PrimaryScore();
}

class LeaderboardsTest : public PlatformTest {
protected:
    LeaderboardsTest() { MakeClient(); }

    void MakeClient() {
        LeaderboardController::RegisterStorableTypes();
        boards =
            std::make_shared<LeaderboardController>(account, "boards", "nl", 100, 900, FakePlatform::GameId, 21832);
    }

    void PostLevel(int level, const std::string& key = FakePlatform::SigningKey()) {
        if (!account->IsPlayerLoggedIn())
            Await(account->CreatePlayerName("Ann", "sesame"));
        ScoreRecord record;
        record.SetQagid(account->InstallUuid());
        record.SetGameUuid(FakePlatform::GameId);
        record.SetCountryCode("nl");
        record.SetPrimaryScore(level);
        record.SetSecondaryScore(-3400);
        // The signature comes last, when the other fields have the values that are sent. Another
        // key makes the server answer 401.
        record.SetSignature(boards->SignRecord(record, key));
        // The outcome is dropped here, so tests judge a post by the log, the rank or the boards.
        Await(boards->UpdateScore(record));
    }

    std::shared_ptr<LeaderboardController> boards;
};

TEST_F(LeaderboardsTest, APostedScoreBringsThePagesAroundItWhichSurviveARestart) {
    for (int level = 1; level <= 200; ++level)
        platform.AddScore("Rival", level, 0);
    PostLevel(71, "not the key");
    EXPECT_EQ(TakeLogged("Post record (401)"), 1);
    // A rank of -1 means that no score has been accepted yet.
    EXPECT_EQ(boards->GlobalRank(), -1);

    PostLevel(71);
    // Rivals on levels 72 to 200 make 129 better scores, and the rival on level 71 also stays
    // ahead, having a secondary score of 0 against -3400. That puts the player at 130 + 1 = 131.
    EXPECT_EQ(boards->GlobalRank(), 131);
    EXPECT_TRUE(boards->InCountryTop());
    Await(boards->UpdateLeaderboards());
    EXPECT_EQ(server.Requests(Board).size(), 8u + 5u);

    // Nothing is fetched after the restart, so the boards checked below must come from what is
    // saved here.
    Storage::SaveAll();
    RestartProcess();
    Connect();
    MakeClient();
    EXPECT_EQ(boards->GetGlobalTop().Count(), 100);
    EXPECT_EQ(boards->GetCountryTop().Count(), 1);
    Leaderboard local = boards->GetGlobalLocal();
    EXPECT_EQ(local.FirstRank(), 101);
    // Four neighbours on each side and the player make nine entries. With the player at 131 the
    // first rank is 131 - 4 = 127, and the player sits at index 4.
    local.ShrinkBoardAround(account->InstallUuid(), 4, nullptr);
    ASSERT_EQ(local.Count(), 9);
    EXPECT_EQ(local.FirstRank(), 127);
    EXPECT_EQ(local.Records()[4]->Qagid(), account->InstallUuid());
}

TEST_F(LeaderboardsTest, EmptyAndMissingPagesDoNotRenumberABoard) {
    // An empty board has no first entry to number from and reports INT_MAX.
    EXPECT_EQ(boards->GetGlobalTop().FirstRank(), INT_MAX);
    // Levels 2 to 131 are 130 rivals, all better than level 1, so the player is last at 131 and
    // must keep that rank when the pages are joined.
    for (int level = 2; level <= 131; ++level)
        platform.AddScore("Rival", level, 0);
    PostLevel(1);
    Await(boards->UpdateLeaderboards());
    const Leaderboard local = boards->GetGlobalLocal();
    EXPECT_EQ(local.Records().back()->Rank(), 131);
}

TEST_F(LeaderboardsTest, AFailedFetchKeepsItsPageAndAbsurdNumbersDoNotOverflow) {
    // The bare 5 is no entry and is skipped, which leaves two. Numbers such as 1e300 do not fit an
    // int and have to be limited before they are converted.
    server.On(Board + "/1", {.body = R"([{"gameRank": 1e300, "votes": 3}, 5, {"primaryScore": -1e300}])"});
    server.On("/leaderboards/records", {.body = R"({"gameRankPage": 1e300})"});
    PostLevel(1);
    Await(boards->UpdateLeaderboards());
    // The second fetch of this page fails, so the two entries found below are those of the first.
    server.On(Board + "/1", {503, "busy"});
    Await(boards->UpdateLeaderboards());
    EXPECT_EQ(TakeLogged("Get leaderboard (503): busy"), 1);

    const Leaderboard top = boards->GetGlobalTop();
    ASSERT_EQ(top.Count(), 2);
    EXPECT_TRUE(top.Records()[0]->IslandReady());
    EXPECT_EQ(top.Records()[1]->Username(), "UnknownPlayer");
    // This entry has no rank of its own, and its number must stop at INT_MAX instead of wrapping
    // to a negative one.
    EXPECT_EQ(top.Records()[1]->Rank(), INT_MAX);
}

TEST_F(LeaderboardsTest, AFullBoardDropsItsLowestEntryForABetterOne) {
    // The board has room for two entries and numbers them from 41. With a on 5 and b on 3 it is
    // full, c on 4 pushes b out, and c on 9 then moves its own entry to the top instead of adding
    // another.
    Leaderboard board(2, 41);
    board.UpdateRecord("a", "A", 5, 0, 0, 0, ByLevel);
    board.UpdateRecord("b", "B", 3, 0, 0, 0, ByLevel);
    // A copy, because the board is about to drop this entry.
    const LeaderboardEntry dropped = *board.Records().back();
    board.UpdateRecord("c", "C", 4, 0, 0, 0, ByLevel);
    board.UpdateRecord("c", "C", 9, 0, 0, 0, ByLevel);
    ASSERT_EQ(board.Count(), 2);
    EXPECT_EQ(board.Records()[0]->Qagid(), "c");
    EXPECT_EQ(board.Records()[1]->Rank(), 42);
    // An entry that is not on the board gets the number before the first rank: 41 - 1 = 40.
    EXPECT_EQ(board.GetRank(dropped), 40);
}

TEST_F(LeaderboardsTest, AVoteUsesTheClientsOwnLoginUntilLogout) {
    server.On("/leaderboards/vote/", {.body = "{}"});
    Await(account->RegisterInstall());
    platform.AddAccount("Bob", "sesame");
    EXPECT_EQ(Await(boards->Login("Bob", "wrong", "i"))->Error(), LeaderboardErrors::GeneralError);
    EXPECT_FALSE(Await(boards->Login("Bob", "sesame", "i"))->Error());
    EXPECT_FALSE(Await(boards->Vote("other", true))->Error());
    // The path carries the voter's install and the body the install voted for, so mixing up the
    // two would show here.
    const auto vote = server.Requests("/leaderboards/vote/" + account->InstallUuid()).at(0);
    EXPECT_TRUE(platform.Authorize(vote, "leaderboards"));
    EXPECT_EQ(vote.fields.at("voteUp") + vote.body, R"(true{"installUuid":"other"})");

    boards->LogOut();
    EXPECT_FALSE(boards->IsLoggedIn());
    EXPECT_EQ(Await(boards->Vote("other", true))->Error(), LeaderboardErrors::GeneralError);
}

} // namespace
} // namespace Kestrel::Cloud
