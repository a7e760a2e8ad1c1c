#pragma once

#include "online/friends/IFriendsController.h"
#include "online/gifts/ClaimLedger.h"

namespace Kestrel::Cloud {

/// Rewards the player for being asked to be a friend, once for each who asks.
class FriendRequestRewardController {
public:
    using ClaimRequest = CloudRequest<FriendList, MessageErrors>::Ptr;

    /// The most rewards that a player, or an install, ever gets.
    static constexpr int TotalFriendInviteGifts = 50;
    static constexpr int DiamondsPerFriendRequest = 5;

    FriendRequestRewardController(std::shared_ptr<IQRPStorageController> storageController,
                                  std::shared_ptr<IFriendsController> friendsController,
                                  StoredDictionary playerIndependentStorage);

    /// The result is the requests to pay for; somebody whom the player invited is never among them. Every failure is a
    /// `GeneralError`.
    ClaimRequest ClaimFriendRewards(const FriendList& allFriendInvites);

private:
    /// All of it that uses the controller runs in the first step.
    Routine CoClaimFriendRewards(FriendList allFriendInvites);

    ClaimLedger ledger;
    std::shared_ptr<IFriendsController> _friendsController;
    StoredDictionary _playerIndependentStorage;
};

} // namespace Kestrel::Cloud
