#pragma once

#include "online/friends/Friend.h"
#include "online/gifts/ClaimLedger.h"
#include "online/gifts/Gift.h"

#include <array>

namespace Kestrel::Cloud {

enum class GiftErrors {
    NoInternet = 0,
    GeneralError = 1,
    PlayernamesNotLoggedIn = 3,
    ConcurrencyError = 4,
    AlreadyClaimed = 5,
    MaxReached = 6,
};

/// Sends gifts to friends as messages, and claims those received. The daily limits hold for the player and, so that
/// a second name gains nothing, for the install. Always held by a `shared_ptr`.
class GiftController : public std::enable_shared_from_this<GiftController> {
public:
    using Request = CloudRequest<GiftErrors>::Ptr;
    using InboxRequest = CloudRequest<GiftList, GiftErrors>::Ptr;
    using ClaimRequest = CloudRequest<GiftList, MessageErrors>::Ptr;

    static constexpr char Gift_MessageType[] = "Gift";

    GiftController(std::shared_ptr<IQRPStorageController> storageController,
                   std::shared_ptr<IMessageController> messageController,
                   std::shared_ptr<IPlayernameController> playernameController,
                   StoredDictionary playerIndependentStorage);

    std::int64_t GiftCurrencyAmount() const { return _giftCurrencyAmount; }
    /// Those that were unclaimed when the inbox was last read.
    const GiftList& Gifts() const { return _gifts; }
    void SetGiftVariables(std::int64_t currencyAmount, std::int64_t sendLimit);

    InboxRequest Inbox();
    /// Syncs the record of sent and claimed gifts.
    Request RefreshOutbox();
    /// The result is the gifts to pay out: those not claimed before. Every failure is a `GeneralError`.
    ClaimRequest ClaimGifts(const GiftList& allGifts);
    Request SendGift(const IGift& gift, const IFriend& receiver);
    /// Within 24 hours a friend gets one gift, and all friends together no more than the send limit.
    bool CanSendGift(const IFriend& receiver);

private:
    Routine CoInbox();
    Routine CoRefreshOutbox();
    Routine CoClaimGifts(GiftList allGifts);
    Routine CoClaimGift(std::shared_ptr<IGift> gift);
    Routine CoSendGift(Message message, Friend receiver);

    /// Times of sending by receiving account: the player's and the install's.
    std::array<StoredDictionary, 2> SentGifts();
    void RemoveOldSentGifts();

    ClaimLedger ledger;
    std::shared_ptr<IMessageController> _messageController;
    std::shared_ptr<IPlayernameController> _playernameController;
    std::int64_t _giftCurrencyAmount = 5;
    std::int64_t _giftSendLimit = 5;
    GiftList _gifts;
    StoredDictionary _playerIndependentStorage;
};

} // namespace Kestrel::Cloud
