/*
 * Drives two installs, ann and bob, through a loopback server and checks what their friends
 * controllers list, save, announce and report as errors. A change made by one install reaches the
 * other's lists through the server, when that other install calls RefreshLists. Calls expected to
 * fail go through Await so that Error() can be read. Where a test needs exact JSON, ServeLists
 * scripts the replies for ann's two lists.
 */
#include "app/island/OnlineServices.h"
#include "core/storage/StoredValue.h"
#include "core/storage/StoredValues.h"
#include "online/SocialTest.h"

namespace Kestrel::Cloud {
namespace {

using enum FriendErrors;
using Reply = Testing::LoopbackServer::Reply;

class FriendsTest : public SocialTest {
protected:
    // Both bodies are raw text, so a test can also serve something that is not the expected
    // object, such as "42".
    void ServeLists(const std::string& friends, const std::string& requests) {
        server.On("/friends/" + annId, {.body = friends});
        server.On("/friends/" + annId + "/requests", {.body = requests});
    }
};

TEST_F(FriendsTest, AnAcceptedInviteMakesFriendsWhoAreSavedWithTheirGames) {
    Do(bob.friends->UpdateInfo({{"level", 12}}));
    Do(bob.friends->Invite("Ann"));
    Do(ann.friends->RefreshLists());
    ASSERT_EQ(NamesOf(ann.friends->Invites()), Names{"Bob"});
    Do(ann.friends->Accept(*ann.friends->Invites()[0]));
    EXPECT_TRUE(ann.friends->Invites().empty());

    MTR::RegisterOnlineRecords();
    // The saved dictionary goes through a string and back, so Bob and his game data must survive
    // as text, not just as objects in memory.
    const Install restored{ann.account, StoredValues::StringToDict(StoredValues::DictToString(ann.saved))};
    ASSERT_EQ(NamesOf(restored.friends->Friends()), Names{"Bob"});
    const IGameInfo& game = restored.friends->Friends()[0]->GameData(Testing::FakePlatform::GameId);
    EXPECT_EQ(game.Name(), "Harborview");
    EXPECT_EQ(game.Data().Get("level", 0.0), 12);

    // The install now plays as Bob. Ann's friends must vanish at once, before any refresh, and the
    // refresh then brings Bob's own list, which holds Ann.
    Link(ann, "Bob");
    EXPECT_TRUE(ann.friends->Friends().empty());
    Do(ann.friends->RefreshLists());
    EXPECT_EQ(NamesOf(ann.friends->Friends()), Names{"Ann"});
}

TEST_F(FriendsTest, NamesAreListedOnlyOnceTheServerAgrees) {
    Do(bob.friends->Block(ann.AsFriend()));
    EXPECT_EQ(bob.friends->BlockedPlayernames(), Names{"Ann"});
    EXPECT_EQ(Await(ann.friends->Invite("Bob"))->Error(), GeneralError);
    Do(bob.friends->Unblock("Ann"));
    EXPECT_TRUE(bob.friends->BlockedPlayernames().empty());

    // Bob is invited twice on purpose: the list keeps duplicates, and RemoveInvite takes out the
    // first match, so Bob, Cleo, Bob becomes Cleo, Bob.
    for (const char* name : {"Bob", "Cleo", "Bob"})
        Do(ann.friends->Invite(name));
    Do(ann.friends->RemoveInvite(bob.AsFriend()));
    EXPECT_EQ(ann.friends->Invited(), (Names{"Cleo", "Bob"}));
    Do(ann.friends->RemoveAllInvites());
    EXPECT_TRUE(ann.friends->Invited().empty());
}

TEST_F(FriendsTest, NewcomersAreAnnouncedOnlyWhenTheListGrew) {
    std::vector<Names> friends, invites;
    ann.friends->NewFriendEvent.Add([&](const FriendList& players) { friends.push_back(NamesOf(players)); });
    ann.friends->NewInviteEvent.Add([&](const FriendList& players) { invites.push_back(NamesOf(players)); });
    const std::string a = R"({"accountUuid": "a", "playerName": "A"})",
                      b = R"({"accountUuid": "b", "playerName": "B"})",
                      c = R"({"accountUuid": 3, "playerName": "C", "data": {"x": 1, "y": {"gameData": []}}})";
    // The valid entries number 2, 2, 1, 2 and 3, as the 7 and the entries without a usable id are
    // dropped. C is new in the second round, but the list did not grow, so nothing is announced.
    // The growth from 1 to 2 announces A and B again, and the last round announces C alone.
    for (const std::string& entries :
         {a + "," + b, b + "," + c, c + R"(, 7, {"accountUuid": ""}, {})", a + "," + b, a + "," + b + "," + c}) {
        ServeLists(R"({"friends": [)" + entries + "]}", R"({"requests": [)" + entries + "]}");
        Do(ann.friends->RefreshLists());
    }
    EXPECT_EQ(friends, (std::vector<Names>{Names{"A", "B"}, Names{"A", "B"}, Names{"C"}}));
    EXPECT_EQ(invites, friends);

    // An array where an object belongs leaves the known friends as they were, while the requests
    // are still read. In C's data "x" is a number, so "y" is the one game listed.
    ServeLists("[]", R"({"requests": [)" + c + "]}");
    Do(ann.friends->RefreshLists());
    EXPECT_EQ(NamesOf(ann.friends->Friends()), (Names{"A", "B", "C"}));
    EXPECT_EQ(ann.friends->Invites().at(0)->GameUuids(), Names{"y"});
}

TEST_F(FriendsTest, FailuresBecomeErrorValues) {
    ServeLists("{}", "42");
    EXPECT_EQ(Await(ann.friends->RefreshLists())->Error(), GeneralError);
    EXPECT_EQ(TakeLogged("Api call {0}/friends/{1}/requests?access_token={2} return unexpected json!"), 1);
    server.On("/friends/", {500, "down"});
    EXPECT_EQ(Await(ann.friends->Invite("Bob"))->Error(), GeneralError);
    EXPECT_EQ(TakeLogged("Server error in FriendsController: down"), 1);
    server.On("/friends/", Reply::Drop());
    EXPECT_EQ(Await(ann.friends->Invite("Bob"))->Error(), NoInternet);
    // The friends route still drops its connections, yet the error is LostRefreshToken, so the
    // lost token is noticed before that route matters.
    platform.RevokeRefreshTokens();
    EXPECT_EQ(Await(bob.friends->Invite("Ann"))->Error(), LostRefreshToken);

    // These two outcomes are not error values: a record in the info throws, and the install built
    // on account gets a null call, which must not be awaited.
    EXPECT_THROW(ann.friends->UpdateInfo({{"record", Gift()}}), std::invalid_argument);
    EXPECT_EQ(Install{account}.friends->UpdateInfo({}), nullptr);
}

} // namespace
} // namespace Kestrel::Cloud
