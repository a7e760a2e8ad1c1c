#pragma once

#include "online/friends/IFriendsController.h"
#include "online/gifts/GiftController.h"

namespace Kestrel::Cloud {

enum class InboxErrors { NoInternet = 0, GeneralError = 1, PlayernamesNotLoggedIn = 2 };

struct Inbox {
    GiftList gifts;
};

/// Fetches all that may be waiting for the player in one go.
class QRPInboxController {
public:
    using Request = CloudRequest<std::optional<Inbox>, InboxErrors>::Ptr;

    QRPInboxController(std::shared_ptr<IFriendsController> friendsController,
                       std::shared_ptr<GiftController> giftController)
        : _friendsController(std::move(friendsController)), _giftController(std::move(giftController)) {}

    /// Tries both the friends and the gifts, and fails if either does. The friends client has the refreshed lists.
    Request RefreshLists() const;

private:
    static Routine CoRefreshLists(QRPInboxController controller);

    std::shared_ptr<IFriendsController> _friendsController;
    std::shared_ptr<GiftController> _giftController;
};

} // namespace Kestrel::Cloud
