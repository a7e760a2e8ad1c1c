#pragma once

#include "core/storage/StoredForward.h"

/// A little gold for coming back after 3, then 7, 14 and 30 days away without a break.
namespace MTR::RetentionReward {

/// On leaving.
void PlanNext();
/// On coming back. Due or not, the plan is dropped.
void PayIfDue();
/// What both read of the city state, checked as the save file loads (see `StoredCheck`).
void CheckStored(StoredCheck& check, const StoredDictionary& city);

} // namespace MTR::RetentionReward
