/*
 * Keeps a due time and a count of paid rewards in the city state. The count selects how far ahead
 * the next due time is set; a payment raises the count, and an existing due time is cleared on
 * return whether it paid or not.
 */
#include "city/controller/RetentionReward.h"

#include "city/state/MTRGameState.h"
#include "core/scheduling/Timing.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Math.h"
#include "life/settings/MTRSettings.h"
#include "ui/popups/PopupManager.h"

namespace MTR::RetentionReward {
namespace {

/// Whole UTC seconds.
constexpr char DueTimeKey[] = "retentionRewardTimestamp";
constexpr char RewardsPaidKey[] = "currentRetentionReward";
constexpr std::int64_t RetentionRewards[] = {3, 7, 14, 30};
constexpr std::int64_t SecondsPerDay = 86400;

} // namespace

void PlanNext() {
    MTRGameState& city = *MTRGameState::Instance();
    // No reward paid yet gives a wait of 3 days, three paid give 30. From four on nothing is
    // planned any more.
    if (const std::size_t paid = city.Get(RewardsPaidKey, 0); paid < std::size(RetentionRewards))
        city.SetValue(DueTimeKey, Math::ToInt64(Timing::UtcNow()) + RetentionRewards[paid] * SecondsPerDay);
}

void PayIfDue() {
    MTRGameState& city = *MTRGameState::Instance();
    const auto dueTime = city.GetValue(DueTimeKey).TryAs<std::int64_t>();
    if (!dueTime)
        return;
    // With notifications off, a plan that has come due is dropped unpaid. The count stays as it
    // was, so the next plan has the same wait again.
    if (MTRSettings::Instance().NotificationsEnabled() && *dueTime < Math::ToInt64(Timing::UtcNow())) {
        const Currencies reward(CurrencyNames::Gold, MTRGameState::HasReducedGoldRewards() ? 1 : 2);
        PopupManager::Instance()->ShowReceiveRewardPopup(reward);
        city.EarnCurrencies(reward);
        // Saturating, because a stored count is only checked to be at least 0 and may already be
        // the largest integer.
        city.SetValue(RewardsPaidKey, Math::SaturatingAdd(city.Get(RewardsPaidKey, 0), 1));
    }
    city.SetValue(DueTimeKey, nullptr);
}

void CheckStored(StoredCheck& check, const StoredDictionary& city) {
    // A due time is added to now, so the calendar's end leaves room.
    check.Expect<std::int64_t>(city, DueTimeKey,
                               StoredCheck::Between<std::int64_t>(0, DateTime::MaxTicks / TimeSpan::TicksPerSecond));
    check.Expect<int>(city, RewardsPaidKey, StoredCheck::AtLeast(0));
}

} // namespace MTR::RetentionReward
