/*
 * Sets up two linked players, each with a full set of social clients, against one fake platform.
 * Both installs talk to the same messages and friends servers, so the tests can let one player act
 * and the other respond. The installs are created as members, so Ann and Bob are logged in before
 * a test body begins. Further installs can be made with NewInstall.
 */
#pragma once

#include "online/PlatformTest.h"
#include "online/friends/FriendsController.h"
#include "online/gifts/FriendRequestRewardController.h"
#include "online/gifts/QRPInboxController.h"
#include "online/messages/MessageController.h"
#include "support/FakeFriendsServer.h"
#include "support/FakeMessagesServer.h"

namespace Kestrel::Cloud {

/// The platform with its messages and friends servers, and an install each for Ann and Bob.
class SocialTest : public PlatformTest {
protected:
    using Names = std::vector<std::string>;

    /// Every social client, as a game would join them up.
    struct Install {
        Friend AsFriend() const { return {account->PlayerUuid(), account->PlayerName(), {}}; }

        // Members are built in this order and later ones take earlier ones, so an Install needs
        // only its account, and moving a member up can hand it something not yet built.
        std::shared_ptr<PlayernameController> account;
        StoredDictionary saved{};
        std::shared_ptr<MessageController> messages =
            std::make_shared<MessageController>(account, Testing::FakePlatform::GameId, 21832);
        std::shared_ptr<QRPStorageController> storages =
            std::make_shared<QRPStorageController>(messages, account, saved.GetOrAddDictionary("synced"));
        std::shared_ptr<FriendsController> friends =
            std::make_shared<FriendsController>(account, saved.GetOrAddDictionary("friends"));
        std::shared_ptr<GiftController> gifts = std::make_shared<GiftController>(storages, messages, account, saved);
        FriendRequestRewardController rewards{storages, friends, saved};
        QRPInboxController inbox{friends, gifts};
    };

    Install NewInstall(const std::string& name) {
        // Counts before use, so Ann's install gets device1 and Bob's device2.
        const std::string device = "device" + std::to_string(++installs);
        const Install install{
            std::make_shared<PlayernameController>(Testing::FakePlatform::GameId, 21832, device, device)};
        Link(install, name);
        return install;
    }

    void Link(const Install& install, const std::string& name) {
        Do(install.account->LinkToPlayerName(name, "sesame"));
    }

    /// For a request that must succeed.
    template <class Promise>
    std::shared_ptr<Promise> Do(std::shared_ptr<Promise> request) {
        // A failure is recorded but doesn't end the test, and the request is returned either way.
        EXPECT_EQ(Await(request)->Error(), std::nullopt);
        return request;
    }

    static Names NamesOf(const FriendList& players) {
        Names names;
        for (const auto& player : players)
            names.push_back(player->FriendName());
        return names;
    }

    // The servers, the counter and the accounts must precede the installs, because NewInstall
    // counts up and links to an account that has to exist.
    Testing::FakeMessagesServer messagesServer{platform};
    Testing::FakeFriendsServer friendsServer{platform};
    int installs = 0;
    const std::string annId = platform.AddAccount("Ann", "sesame");
    const std::string bobId = platform.AddAccount("Bob", "sesame");
    Install ann = NewInstall("Ann");
    Install bob = NewInstall("Bob");
};

} // namespace Kestrel::Cloud
