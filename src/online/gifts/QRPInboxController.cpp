/*
 * Refreshes the friends list and then fetches the gift inbox, and reports both as one result. A
 * failure of the first does not stop the second. Each failure is logged by name before the two are
 * folded into a single error.
 */
#include "online/gifts/QRPInboxController.h"

#include "engine/base/Log.h"

namespace Kestrel::Cloud {
namespace {

// By value; neither enumeration has a 2.
constexpr const char* FriendErrorNames[] = {"NoInternet", "GeneralError", "", "LostRefreshToken"};
// A value added to `GiftErrors` needs its name here at the same index, or the log would read past
// the end: `MaxReached` is 6 and so the seventh name.
constexpr const char* GiftErrorNames[] = {"NoInternet",       "GeneralError",   "",          "PlayernamesNotLoggedIn",
                                          "ConcurrencyError", "AlreadyClaimed", "MaxReached"};

// Expects at least one error. Missing internet on either side wins, then a missing log-in on the
// gift side; a `ConcurrencyError` of the gifts alone becomes `GeneralError`. An empty optional
// equals none of the values.
InboxErrors Combine(std::optional<FriendErrors> friends, std::optional<GiftErrors> gifts) {
    if (friends == FriendErrors::NoInternet || gifts == GiftErrors::NoInternet)
        return InboxErrors::NoInternet;
    return gifts == GiftErrors::PlayernamesNotLoggedIn ? InboxErrors::PlayernamesNotLoggedIn
                                                       : InboxErrors::GeneralError;
}

} // namespace

auto QRPInboxController::RefreshLists() const -> Request {
    return Request::element_type::Start(CoRefreshLists(*this));
}

// Works on a copy of the controller, whose shared pointers keep both clients alive during the
// waits.
Routine QRPInboxController::CoRefreshLists(QRPInboxController controller) {
    const auto friends = controller._friendsController->RefreshLists();
    co_yield friends;
    if (friends->Error())
        Log::Error(std::string("Error refreshing friends list: ") + FriendErrorNames[int(*friends->Error())]);

    const auto gifts = controller._giftController->Inbox();
    co_yield gifts;
    if (gifts->Error())
        Log::Error(std::string("Error retrieving gifts inbox: ") + GiftErrorNames[int(*gifts->Error())]);

    if (friends->Error() || gifts->Error())
        co_yield Fail(Combine(friends->Error(), gifts->Error()));
    std::optional<Inbox> inbox(std::in_place);
    inbox->gifts = gifts->Result();
    co_yield Succeed(inbox);
}

} // namespace Kestrel::Cloud
