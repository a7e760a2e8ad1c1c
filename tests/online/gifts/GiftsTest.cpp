/*
 * Checks that gifts and friend rewards are paid once and within their limits, whichever install or
 * player claims them. Gifts travel as messages of type "Gift", and what was sent or claimed is
 * kept partly in the install's saved data and partly in storages synced to the server. The tests
 * therefore vary two things: several installs for one player, made with NewInstall, and several
 * players on one install, switched with Link. Send and PaidInARace turn the outcomes into plain
 * values to compare.
 */
#include "core/storage/StoredValue.h"
#include "online/SocialTest.h"

namespace Kestrel::Cloud {
namespace {

using Reply = Testing::LoopbackServer::Reply;

class GiftsTest : public SocialTest {
protected:
    // Each call builds a new object, so a gift claimed twice through this helper can be recognised
    // by its id but not by its pointer.
    static GiftList Gifts(const std::string& id) { return {std::make_shared<Gift>(id, "Ann", "gold", 5)}; }

    static std::shared_ptr<IFriend> Player(int number) {
        return std::make_shared<Friend>("id" + std::to_string(number), "P" + std::to_string(number), Friend::Games());
    }

    // An empty optional means the gift was sent.
    std::optional<GiftErrors> Send(const Install& sender, const IFriend& receiver) {
        return Await(sender.gifts->SendGift(*Gifts("gift")[0], receiver))->Error();
    }

    /// The claims are made at the same moment, so one meets a conflict, and then again. Gives how much was paid in all.
    template <class Claim>
    std::size_t PaidInARace(Install& here, Install& there, Claim claim) {
        const auto first = claim(here), second = claim(there);
        // The result is read before the error is looked at, so a claim that lost the conflict must
        // still carry a list, which adds nothing to the sum. A gift paid once gives 1 over all
        // four claims.
        std::size_t paid = Await(first)->Result().size();
        paid += Await(second)->Result().size();
        EXPECT_NE(first->Error(), second->Error());
        for (Install* install : {&here, &there})
            paid += Do(claim(*install))->Result().size();
        return paid;
    }
};

TEST_F(GiftsTest, TwoPlayersBecomeFriendsWriteAndGiveAndAConflictPaysTheGiftOnce) {
    Do(ann.friends->Invite("Bob"));
    Do(bob.inbox.RefreshLists());
    Do(bob.friends->Accept(*bob.friends->Invites().at(0)));
    Do(ann.inbox.RefreshLists());
    // Each name tells whose list the entry comes from: annsFriend is Bob and bobsFriend is Ann.
    const auto annsFriend = ann.friends->Friends().at(0), bobsFriend = bob.friends->Friends().at(0);

    Do(ann.messages->SendMessage({annsFriend->AccountUuid(), "Note", {{"text", "Ahoy"}}}));
    Do(bob.messages->SendMessage({bobsFriend->AccountUuid(), "Note", {{"text", "Aye"}}}));
    EXPECT_EQ(Do(bob.messages->Inbox("Note"))->Result().at(0)->Data()->Get("text", ""), "Ahoy");
    EXPECT_EQ(Do(ann.messages->Inbox("Note"))->Result().at(0)->Data()->Get("text", ""), "Aye");

    EXPECT_EQ(Send(ann, *annsFriend), std::nullopt);
    // The second gift to the same friend is refused although one gift is far below the daily limit
    // of five, so there is a limit for each receiver as well.
    EXPECT_EQ(Send(ann, *annsFriend), GiftErrors::MaxReached);
    const GiftList gifts = Do(bob.inbox.RefreshLists())->Result()->gifts;
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->SenderName(), "Ann");
    EXPECT_EQ(gifts[0]->Amount(), 5);

    // A second install of the same player, with its own saved data, so the server's copy is what
    // can stop it from paying the gift again.
    Install laptop = NewInstall("Bob");
    Do(laptop.gifts->RefreshOutbox());
    EXPECT_EQ(PaidInARace(bob, laptop, [&](Install& install) { return install.gifts->ClaimGifts(gifts); }), 1u);
    EXPECT_TRUE(Do(bob.gifts->Inbox())->Result().empty());
    EXPECT_TRUE(Do(laptop.gifts->Inbox())->Result().empty());
}

TEST_F(GiftsTest, AnInstallSendsFiveGiftsADayWhoeverPlays) {
    for (int number = 0; number < 5; ++number)
        EXPECT_EQ(Send(ann, *Player(number)), std::nullopt);
    EXPECT_EQ(Send(ann, *Player(5)), GiftErrors::MaxReached);
    // Changing the player does not free a place, because the five gifts are counted for the
    // install.
    Link(ann, "Bob");
    EXPECT_EQ(Send(ann, *Player(5)), GiftErrors::MaxReached);

    ann.gifts->SetGiftVariables(5, 6);
    EXPECT_TRUE(ann.gifts->CanSendGift(*Player(5)));
    // Five gifts were sent and six are now allowed, so the refusal comes from the earlier gift to
    // this same player. It ends when the full 24 hours are over: 86,340 seconds are too few, and
    // 60 more are enough.
    clock->Skip(24 * 3600 - 60);
    EXPECT_FALSE(ann.gifts->CanSendGift(*Player(0)));
    clock->Skip(60);
    EXPECT_TRUE(ann.gifts->CanSendGift(*Player(0)));
}

TEST_F(GiftsTest, TheSendingTimeIsLocalOnATwelveHourClockAndAnUnreadableOneDoesNotCount) {
    clock->utcOffsetTicks = TimeSpan::FromHours(11).Ticks();
    // The entry sits under Bob's id, where a readable recent time would block the gift. This text
    // cannot be read as a time, so it must not count.
    ann.saved.GetOrAddDictionary("PlayerIndependentSendGifts").Set(bobId, "yesterday");
    EXPECT_EQ(Send(ann, bob.AsFriend()), std::nullopt);
    StoredDictionary synced = ann.storages->Get("QRP_Gift_Storage").Contents();
    // The first 16 characters end after the minutes. On a twelve-hour clock 03:00 can be night or
    // afternoon, and the part that is cut off is not checked here.
    EXPECT_EQ(synced.GetOrAddDictionary("Sent_Gifts").Get(bobId, "").substr(0, 16), "06/13/2025 03:00");
}

TEST_F(GiftsTest, TheInboxLeavesOutThisInstallsGiftsAndSurvivesAnUnreadableAmount) {
    EXPECT_EQ(Send(ann, bob.AsFriend()), std::nullopt);
    Do(bob.messages->SendMessage({bobId, "Gift", {{"id", 12}, {"amount", "lots"}}}));
    // Playing as Bob, the install now finds two gifts in its inbox. The one it sent itself as Ann
    // is left out, which leaves the gift with the numeric id, read as "12", and the amount "lots",
    // read as 0.
    Link(ann, "Bob");
    const GiftList gifts = Do(ann.gifts->Inbox())->Result();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->GiftId(), "12");
    EXPECT_EQ(gifts[0]->Amount(), 0);
}

TEST_F(GiftsTest, AFailedClaimCanBeMadeAgainAndARepeatedOneAsksNobody) {
    ann.account->LogOutPlayer();
    EXPECT_EQ(Await(ann.gifts->ClaimGifts(Gifts("a")))->Error(), MessageErrors::GeneralError);
    EXPECT_EQ(Await(ann.rewards.ClaimFriendRewards({Player(1)}))->Error(), MessageErrors::GeneralError);
    // A failed claim must not be noted as claimed, or the attempt after logging in would pay
    // nothing.
    EXPECT_EQ(ann.saved.Get("PlayerIndependentClaimedList", StoredList()).Count(), 0u);
    Link(ann, "Ann");
    EXPECT_EQ(Do(ann.gifts->ClaimGifts(Gifts("a")))->Result().size(), 1u);
    EXPECT_EQ(Do(ann.rewards.ClaimFriendRewards({Player(1)}))->Result().size(), 1u);

    const std::size_t requests = server.Requests().size();
    // The result is read without waiting, so a repeated claim has to be complete when the call
    // returns, and the request count shows that it was answered locally.
    EXPECT_TRUE(ann.gifts->ClaimGifts(Gifts("a"))->Result().empty());
    EXPECT_EQ(server.Requests().size(), requests);
}

TEST_F(GiftsTest, ClaimsMadeTogetherOnOneInstallAreAllPaid) {
    Do(ann.gifts->RefreshOutbox());
    // The second claim starts while the first may still be under way. Unlike two installs in
    // conflict, one install must pay both without an error.
    const auto first = ann.gifts->ClaimGifts(Gifts("a")), second = ann.gifts->ClaimGifts(Gifts("b"));
    EXPECT_EQ(Do(first)->Result().size(), 1u);
    EXPECT_EQ(Do(second)->Result().size(), 1u);
}

TEST_F(GiftsTest, AfterARelinkClaimsAreTheNewPlayers) {
    // The gift ids are the players' names, so the server copy shows whose claim ended up where.
    // The same friend, Player(1), brings a reward to each of the two players.
    for (const char* name : {"Ann", "Bob"}) {
        Link(ann, name);
        EXPECT_EQ(Do(ann.gifts->ClaimGifts(Gifts(name)))->Result().size(), 1u);
        EXPECT_EQ(Do(ann.rewards.ClaimFriendRewards({Player(1)}))->Result().size(), 1u) << name;
    }
    const auto serverCopy = Do(bob.messages->Inbox("QRP_Gift_Storage"))->Result().at(0);
    // Bob's copy must hold his own claim alone. "Ann" in this list would mean that claims of the
    // previous player were carried over at the relink.
    EXPECT_EQ(serverCopy->Data()->Get("Claimed_Gifts", StoredList()).Items(), StoredList::Values{"Bob"});
}

TEST_F(GiftsTest, FriendRewardsSkipTheInvitedAndStopAtFiftyAnInstall) {
    FriendList players;
    // Of P0 to P59 the invited P0 is skipped, so P1 to P50 fill the fifty places and P51 to P59 go
    // without. After the relink they still get nothing, because the limit belongs to the install.
    for (int number = 0; number < 60; ++number)
        players.push_back(Player(number));
    Do(ann.friends->Invite("P0"));
    const Names rewarded = NamesOf(Do(ann.rewards.ClaimFriendRewards(players))->Result());
    ASSERT_EQ(rewarded.size(), 50u);
    EXPECT_EQ(rewarded.front(), "P1");
    Link(ann, "Bob");
    EXPECT_TRUE(Do(ann.rewards.ClaimFriendRewards(players))->Result().empty());
}

TEST_F(GiftsTest, AConflictPaysAFriendRewardOnce) {
    Install laptop = NewInstall("Ann");
    // Both installs sync this storage before the race, so that their claims start from a state the
    // server already knows.
    for (const Install* install : {&ann, &laptop})
        Do(install->storages->Get("FriendRequestReward_Storage").TrySendToServer());
    const FriendList players{Player(1)};
    EXPECT_EQ(PaidInARace(ann, laptop, [&](Install& install) { return install.rewards.ClaimFriendRewards(players); }),
              1u);
}

TEST_F(GiftsTest, TheInboxFailsWhenEitherHalfDoes) {
    server.On("/friends/", Reply::Drop());
    const auto refresh = Await(ann.inbox.RefreshLists());
    EXPECT_EQ(refresh->Error(), InboxErrors::NoInternet);
    // One failed half leaves no result at all, so callers get no partial inbox.
    EXPECT_FALSE(refresh->Result());
    EXPECT_EQ(TakeLogged("Error refreshing friends list: NoInternet"), 1);

    ann.account->LogOutPlayer();
    // Now both halves fail, each with its own logged reason, and the caller gets a single error.
    EXPECT_EQ(Await(ann.inbox.RefreshLists())->Error(), InboxErrors::PlayernamesNotLoggedIn);
    EXPECT_EQ(TakeLogged("Error refreshing friends list: LostRefreshToken"), 1);
    EXPECT_EQ(TakeLogged("Error retrieving gifts inbox: PlayernamesNotLoggedIn"), 1);
}

} // namespace
} // namespace Kestrel::Cloud
