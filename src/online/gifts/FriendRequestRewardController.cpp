/*
 * Picks out the friend requests that still earn a reward, marks them as claimed, and hands them
 * back once the ledger has committed the marks. Each pick is written to two lists, the ledger's
 * and one in the storage given to the constructor. A failed commit clears the picks from both.
 */
#include "online/gifts/FriendRequestRewardController.h"

#include "online/request/StoredLists.h"

#include <algorithm>

namespace Kestrel::Cloud {

FriendRequestRewardController::FriendRequestRewardController(std::shared_ptr<IQRPStorageController> storageController,
                                                             std::shared_ptr<IFriendsController> friendsController,
                                                             StoredDictionary playerIndependentStorage)
    : ledger(std::move(storageController), "FriendRequestReward_Storage", "Claimed_Friend_Rewards"),
      _friendsController(std::move(friendsController)), _playerIndependentStorage(playerIndependentStorage) {}

auto FriendRequestRewardController::ClaimFriendRewards(const FriendList& allFriendInvites) -> ClaimRequest {
    return ClaimRequest::element_type::Start(CoClaimFriendRewards(allFriendInvites));
}

Routine FriendRequestRewardController::CoClaimFriendRewards(FriendList allFriendInvites) {
    StoredList claimed = ledger.Claimed();
    StoredList claimedOnInstall = StoredLists::GetOrAdd(_playerIndependentStorage, "PlayerIndependentClaimedList");
    const std::vector<std::string> invited = _friendsController->Invited();
    FriendList rewarded;
    std::vector<std::string> ids;
    for (const auto& player : allFriendInvites) {
        // The fuller list decides: with 48 claims by the player and 49 on the install, one more
        // request is rewarded and then the loop ends. It is checked on each pass because both
        // lists grow inside the loop.
        if (std::max(claimed.Count(), claimedOnInstall.Count()) >= TotalFriendInviteGifts)
            break;
        // Claims are matched by account id, invitations by friend name. As each pick joins
        // `claimed` at once, a player who appears twice in the input is rewarded once.
        if (StoredLists::Contains(claimed, player->AccountUuid()) ||
            std::ranges::count(invited, player->FriendName()) > 0)
            continue;
        rewarded.push_back(player);
        ids.push_back(player->AccountUuid());
        claimed.Add(ids.back());
        claimedOnInstall.Add(ids.back());
    }
    if (!rewarded.empty()) {
        const auto commit = ledger.Commit(ids);
        co_yield commit;
        if (commit->Error()) {
            // The ledger rolls back only its own list, so this one has to be undone here.
            StoredLists::RemoveAll(claimedOnInstall, ids);
            co_yield Fail(MessageErrors::GeneralError);
        }
    }
    co_yield Succeed(rewarded);
}

} // namespace Kestrel::Cloud
