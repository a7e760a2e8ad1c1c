/*
 * Checks how messages are sent, listed, updated and marked as read, and how storages build on
 * them. The tests either let the fake platform handle real exchanges between installs or script
 * replies to see how odd JSON and failures are treated. Updates depend on the version a message
 * had when it was read, so a stale copy is refused. A storage is a message a player keeps for
 * himself, with the storage's name as its type, and so follows the same rule.
 */
#include "core/storage/StoredValue.h"
#include "online/SocialTest.h"

#include <cmath>

namespace Kestrel::Cloud {
namespace {

using enum MessageErrors;
using Reply = Testing::LoopbackServer::Reply;

class MessagesTest : public SocialTest {
protected:
    // An empty type lists messages of every type.
    MessageList InboxOf(const Install& install, const std::string& type = "") {
        return Do(install.messages->Inbox(type))->Result();
    }

    /// A good message with one member changed, or left out.
    static Json MessageWith(const std::string& key, const std::optional<Json>& value) {
        Json::Object message{{"messageUuid", "m"},     {"messageType", "Note"},  {"data", Json::Object()},
                             {"fromAccountUuid", "a"}, {"fromInstallUuid", "i"}, {"version", 1}};
        message.Remove(key);
        // No value leaves the member out, while Json() puts an explicit null in its place. The
        // tests below expect different outcomes for the two.
        if (value)
            message.Set(key, *value);
        return message;
    }

    void ServeInbox(const Json& messages) {
        server.On("/messages/inbox", {.body = Json(Json::Object{{"playerMessages", messages}}).ToString()});
    }
};

TEST_F(MessagesTest, AMessageIsListedByTypeUpdatedOnceForEachVersionAndMarkedRead) {
    const StoredList list({StoredValue(0.1f), StoredValue(true), StoredValue(), StoredValue(1e300)});
    // The type holds characters that mean something in a URL, and a {2} that looks like a
    // placeholder of the call templates. It must arrive unchanged, or the filtered listing below
    // finds nothing.
    Do(ann.messages->SendMessage({bobId, "Q&A {2}?", {{"text", "Ahoy"}, {"count", 3}, {"list", list}}}));
    Do(ann.messages->SendMessage({bobId, "Other", {}}));
    EXPECT_EQ(InboxOf(bob).size(), 2u);
    EXPECT_TRUE(InboxOf(ann).empty());

    const MessageList listed = InboxOf(bob, "Q&A {2}?");
    ASSERT_EQ(listed.size(), 1u);
    const IReceivedMessage& message = *listed[0];
    EXPECT_EQ(message.FromAccountUuid(), annId);
    EXPECT_EQ(message.Data()->Get("count", 0.0), 3);
    // The float 0.1f must come back equal to 0.1, without the extra digits that widening it to
    // double would show.
    EXPECT_EQ(message.Data()->Get("list", StoredList()).Items(), (StoredList::Values{0.1, true, nullptr, 1e300}));

    Do(bob.messages->UpdateMessage(message, {{"text", "Aye"}}));
    // The message object still has the version from the listing, which the first update has used
    // up. Reading it again shows "Aye", so the late text was not stored.
    EXPECT_EQ(Await(bob.messages->UpdateMessage(message, {{"text", "Late"}}))->Error(), ConcurrencyError);
    EXPECT_EQ(Do(bob.messages->GetMessage(message))->Result()->Data()->Get("text", ""), "Aye");
    Do(bob.messages->MarkAsRead(message));
    // A message marked as read leaves the inbox, so just "Other" remains.
    EXPECT_EQ(InboxOf(bob).size(), 1u);
    // Two logins for all these calls, one for each install, mean that the token is kept and used
    // again.
    EXPECT_EQ(server.Requests("/login/messages").size(), 2u);
}

TEST_F(MessagesTest, EntriesThatAreNoMessagesAreSkippedButAMalformedMessageIsAnError) {
    // The 7 and the entry without an id are skipped, which leaves three. Versions are rounded half
    // to even, so 2.5 becomes 2 and 3.5 becomes 4, and null data is accepted as no data.
    ServeInbox(Json::Array{7, MessageWith("messageUuid", std::nullopt), MessageWith("version", 2.5),
                           MessageWith("version", 3.5), MessageWith("data", Json())});
    const MessageList listed = InboxOf(ann);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->Version(), 2);
    EXPECT_EQ(listed[1]->Version(), 4);
    EXPECT_FALSE(listed[2]->Data());

    // A missing id makes an entry no message, but an id of the wrong type makes it a broken one.
    // One broken message fails the whole inbox.
    for (const Json& broken :
         {MessageWith("data", "text"), MessageWith("data", std::nullopt), MessageWith("version", "1"),
          MessageWith("fromAccountUuid", std::nullopt), MessageWith("messageUuid", 5), Json()}) {
        // The null stands for the list itself, so it is not wrapped in an array like the others.
        ServeInbox(broken.IsNull() ? broken : Json(Json::Array{broken}));
        EXPECT_EQ(Await(ann.messages->Inbox())->Error(), GeneralError) << broken.ToString();
        EXPECT_EQ(TakeLogged("Api call {0}/messages/inbox/{1}/player/{2}?access_token={3} return unexpected json!"), 1);
    }
}

TEST_F(MessagesTest, FailuresBecomeErrorValues) {
    const auto message = ReceivedMessage::FromJson(MessageWith("version", 1));
    const std::string stale = R"({"code": 409, "message": "stale", "error": 807})";
    server.On("/messages/", {409, stale});
    EXPECT_EQ(Await(ann.messages->UpdateMessage(*message, {}))->Error(), GeneralError);
    EXPECT_EQ(TakeLogged("Server error in MessageController: "), 1);
    // The same body with status 200 is still a failure, so the status alone does not decide.
    server.On("/messages/", {200, stale});
    EXPECT_EQ(Await(ann.messages->MarkAsRead(*message))->Error(), GeneralError);
    server.On("/messages/", Reply::Drop());
    EXPECT_EQ(Await(ann.messages->Inbox())->Error(), NoInternet);
    // The route still drops connections, so this error shows that the login is checked first.
    ann.account->LogOutPlayer();
    EXPECT_EQ(Await(ann.messages->Inbox())->Error(), PlayernamesNotLoggedIn);
}

TEST_F(MessagesTest, UnwritableDataAndIdsThatLeadElsewhereAreNotSent) {
    const auto message = ReceivedMessage::FromJson(MessageWith("version", 1));
    StoredDictionary loop;
    loop.Set("self", loop);
    // None of the three can be written as JSON: a record object, NaN, and a dictionary that
    // contains itself. Each is tried with an update and a send, hence two log entries a round.
    for (const StoredValue& value : {StoredValue(Gift()), StoredValue(std::nan("")), StoredValue(loop)}) {
        EXPECT_EQ(Await(ann.messages->UpdateMessage(*message, {{"value", value}}))->Error(), GeneralError);
        EXPECT_EQ(Await(ann.messages->SendMessage({bobId, "Note", {{"value", value}}}))->Error(), GeneralError);
        EXPECT_EQ(TakeLogged("was called with invalid json!"), 2);
    }
    // The dictionary holds itself, and emptying it breaks that cycle so that it can be freed.
    loop.Clear();
    // As a path segment ".." would lead to another address, so the call must fail before anything
    // is sent, as the empty path list confirms.
    EXPECT_TRUE(Await(ann.messages->GetMessage(*ReceivedMessage::FromJson(MessageWith("messageUuid", ".."))))->Error());
    EXPECT_EQ(platform.Paths("/messages"), "");
}

TEST_F(MessagesTest, AStorageIsThePlayersOwnMessageAndNeverAnotherSenders) {
    Do(bob.messages->SendMessage({annId, "Notes", {{"by", "Bob"}}}));
    // The second round must update the message made by the first, so the count stays at two. Bob's
    // message has the same type but another sender, and must be neither overwritten nor taken for
    // the storage.
    for (const char* text : {"first", "second"}) {
        ann.storages->Get("Notes").Contents().Set("by", text);
        Do(ann.storages->Get("Notes").TrySendToServer());
        const MessageList listed = InboxOf(ann, "Notes");
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_EQ(listed[0]->Data()->Get("by", ""), "Bob");
        EXPECT_EQ(listed[1]->Data()->Get("by", ""), text);
    }
}

TEST_F(MessagesTest, TheLoserOfASyncConflictGetsExactlyTheWinnersCopy) {
    const Install laptop = NewInstall("Ann");
    const QRPStorage here = ann.storages->Get("Notes"), there = laptop.storages->Get("Notes");
    // Both installs sync first, so their later changes start from the same version and one of the
    // two sends has to lose.
    Do(here.TrySendToServer());
    Do(there.TrySendToServer());
    here.Contents().Set("here", true);
    there.Contents().Set("there", true);

    const auto first = here.TrySendToServer(), second = there.TrySendToServer();
    // Either side may win, so the expectations follow the outcome. Both calls must have finished
    // before the loser's error and the contents are compared.
    const bool hereWon = !Await(first)->Error();
    Await(second);
    EXPECT_EQ((hereWon ? second : first)->Error(), ConcurrencyError);
    // The loser's own key has to be gone, as its contents are replaced and not merged.
    EXPECT_EQ(here.Contents().Keys(), Names{hereWon ? "here" : "there"});
    EXPECT_EQ(there.Contents().Keys(), here.Contents().Keys());
}

} // namespace
} // namespace Kestrel::Cloud
