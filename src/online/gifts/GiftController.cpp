/*
 * Sends gifts as messages, reads received ones from the inbox, and claims them through a ledger.
 * Sending syncs the ledger's storage, checks the limits, sends the message and then notes the time
 * in two records, one in that storage and one in the storage given to the constructor. Claiming
 * adds ids to the ledger's list before it commits them. Reading the inbox filters against that
 * same list, so a claimed gift does not show up again.
 */
#include "online/gifts/GiftController.h"

#include "online/account/IPlayernameController.h"
#include "online/request/CloudUtilities.h"
#include "online/request/StoredLists.h"

#include <algorithm>

namespace Kestrel::Cloud {
namespace {

// Local time on a 12-hour clock without the half of the day, though its age is measured in UTC. Other installs read
// it, so it has to stay that way.
constexpr char SendingTimePattern[] = "MM/dd/yyyy hh:mm:ss.fff";
constexpr double LimitHours = 24;

// Message errors without a counterpart in `GiftErrors` become `GeneralError`, so a new one has to
// be added here if callers are to tell it apart.
GiftErrors MapErrorType(MessageErrors error) {
    switch (error) {
    case MessageErrors::NoInternet:
        return GiftErrors::NoInternet;
    case MessageErrors::PlayernamesNotLoggedIn:
        return GiftErrors::PlayernamesNotLoggedIn;
    case MessageErrors::ConcurrencyError:
        return GiftErrors::ConcurrencyError;
    default:
        return GiftErrors::GeneralError;
    }
}

/// So is an unreadable time, which would otherwise count against the limit for ever.
bool IsOld(const std::string&, const StoredValue& sendingTime) {
    const auto sent = DateTime::TryParseExact(sendingTime.ToString(), SendingTimePattern);
    // An entry that is exactly at the limit already counts as old, so the receiver is free again
    // at that moment.
    return !sent || sent->AddHours(LimitHours) <= DateTime::UtcNow();
}

void AddSentGift(StoredDictionary sentGifts, const IFriend& receiver) {
    // Keyed by receiver, so the number of entries is the number of friends with a recent gift,
    // which is what `CanSendGift` counts.
    sentGifts.Set(receiver.AccountUuid(), DateTime::Now().ToString(SendingTimePattern));
}

} // namespace

GiftController::GiftController(std::shared_ptr<IQRPStorageController> storageController,
                               std::shared_ptr<IMessageController> messageController,
                               std::shared_ptr<IPlayernameController> playernameController,
                               StoredDictionary playerIndependentStorage)
    : ledger(std::move(storageController), "QRP_Gift_Storage", "Claimed_Gifts"),
      _messageController(std::move(messageController)), _playernameController(std::move(playernameController)),
      _playerIndependentStorage(playerIndependentStorage) {}

void GiftController::SetGiftVariables(std::int64_t currencyAmount, std::int64_t sendLimit) {
    _giftCurrencyAmount = currencyAmount;
    _giftSendLimit = sendLimit;
}

auto GiftController::Inbox() -> InboxRequest {
    return InboxRequest::element_type::Start(CoInbox());
}

Routine GiftController::CoInbox() {
    // Keeps the controller alive through the wait, since its members are used afterwards.
    const auto self = shared_from_this();
    const auto inbox = _messageController->Inbox(Gift_MessageType);
    co_yield inbox;
    if (inbox->Error())
        co_yield Fail(MapErrorType(*inbox->Error()));

    const StoredList claimed = ledger.Claimed();
    const std::string install = _playernameController->InstallUuid();
    // Cleared only after the inbox has arrived, so a failed fetch leaves the gifts of the last
    // reading in place.
    _gifts.clear();
    for (const auto& message : inbox->Result()) {
        const auto gift = std::make_shared<Gift>();
        // A message without data is read as an empty dictionary, which gives a gift with an empty
        // id instead of an error.
        gift->FromStorage(message->Data().value_or(StoredDictionary()));
        // Leaves out gifts sent from this same install, whichever account sent them.
        if (!StoredLists::Contains(claimed, gift->GiftId()) && message->FromInstallUuid() != install)
            _gifts.push_back(gift);
    }
    co_yield Succeed(_gifts);
}

auto GiftController::RefreshOutbox() -> Request {
    return CloudRequest<GiftErrors>::Start(CoRefreshOutbox());
}

Routine GiftController::CoRefreshOutbox() {
    // Commits no ids, so an error has nothing to take back. It still waits its turn behind the
    // ledger's latest sync.
    const auto sync = ledger.Sync();
    co_yield sync;
    if (sync->Error())
        co_yield Fail(MapErrorType(*sync->Error()));
}

auto GiftController::ClaimGifts(const GiftList& allGifts) -> ClaimRequest {
    return ClaimRequest::element_type::Start(CoClaimGifts(allGifts));
}

Routine GiftController::CoClaimGifts(GiftList allGifts) {
    StoredList claimed = ledger.Claimed();
    GiftList newGifts;
    std::vector<std::string> ids;
    for (const auto& gift : allGifts) {
        if (StoredLists::Contains(claimed, gift->GiftId()))
            continue;
        newGifts.push_back(gift);
        // Marked inside the loop so that the check above also catches duplicates in the input: for
        // the ids A, A, B only A and B are committed and returned.
        claimed.Add(ids.emplace_back(gift->GiftId()));
    }
    if (!newGifts.empty()) {
        // The marks are already in the list at this point. On an error the ledger removes them, so
        // nothing is undone here.
        const auto commit = ledger.Commit(ids);
        co_yield commit;
        if (commit->Error())
            co_yield Fail(MessageErrors::GeneralError);
    }
    co_yield Succeed(newGifts);
}

Routine GiftController::CoClaimGift(std::shared_ptr<IGift> gift) {
    const auto claim = ClaimGifts(GiftList(1, gift));
    co_yield claim;
    if (claim->Error())
        co_yield Fail(GiftErrors::GeneralError);
    if (claim->Result().empty())
        co_yield Fail(GiftErrors::AlreadyClaimed);
}

auto GiftController::SendGift(const IGift& gift, const IFriend& receiver) -> Request {
    // Any `IGift` may come in, but the stored form belongs to `Gift`, so the values are copied
    // over through the getters.
    const Gift storable(gift.GiftId(), gift.SenderName(), gift.Type(), gift.Amount());
    const Message message{receiver.AccountUuid(), Gift_MessageType, storable.ToStorage()};
    // The routine gets copies, because the caller's gift and receiver may be gone before it has
    // finished waiting.
    return CloudRequest<GiftErrors>::Start(CoSendGift(message, Friend(receiver)));
}

Routine GiftController::CoSendGift(Message message, Friend receiver) {
    const auto self = shared_from_this();
    // The limits are checked after a successful sync. If it fails, the send stops before any
    // message goes out.
    const Request refresh = RefreshOutbox();
    co_yield refresh;
    if (refresh->Error())
        co_yield Fail(*refresh->Error());
    if (!CanSendGift(receiver))
        co_yield Fail(GiftErrors::MaxReached);

    const auto send = _messageController->SendMessage(message);
    co_yield send;
    if (send->Error())
        co_yield Fail(MapErrorType(*send->Error()));
    // Noted only once the message has gone, so a failed send uses up none of the limit. Both
    // records are written because `CanSendGift` asks both.
    for (const StoredDictionary& sentGifts : SentGifts())
        AddSentGift(sentGifts, receiver);
}

bool GiftController::CanSendGift(const IFriend& receiver) {
    // Has to come first: the check below goes by count and presence alone and does not look at
    // times. Merely asking can therefore change the stored records.
    RemoveOldSentGifts();
    return std::ranges::all_of(SentGifts(), [&](const StoredDictionary& sentGifts) {
        // With a limit of 5, four recent entries allow one more gift and five refuse it. A limit
        // of 0 refuses every gift. Both records must have room, and neither may hold the receiver.
        return std::int64_t(sentGifts.Count()) < _giftSendLimit && !sentGifts.Contains(receiver.AccountUuid());
    });
}

std::array<StoredDictionary, 2> GiftController::SentGifts() {
    // Looked up anew on each call and not kept in members, because a sync can put other contents
    // in the storage's place.
    return {ledger.Contents().GetOrAddDictionary("Sent_Gifts"),
            _playerIndependentStorage.GetOrAddDictionary("PlayerIndependentSendGifts")};
}

void GiftController::RemoveOldSentGifts() {
    for (StoredDictionary& sentGifts : SentGifts())
        IDictionaryExtensions::RemoveAll(sentGifts, IsOld);
}

} // namespace Kestrel::Cloud
