#pragma once

#include "core/economy/Currencies.h"

namespace MTR {
class MTRWebService;
}

/// What the player sees of the game server's answers: news of an update, and money.
namespace MTR::ServerDeliveries {

inline constexpr char ShownUpdatePopupVersionKey[] = "shownUpdatePopupVersion";
inline constexpr char ShownUpdatePopupTimestampKey[] = "shownUpdatePopupTimestamp";

void PullRequestFinished(MTRWebService& server);
/// Pays the amount and tells the player.
void DeliverCurrencies(const Currencies& amount);

} // namespace MTR::ServerDeliveries
