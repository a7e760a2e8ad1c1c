/*
 * Shows either an unlocked achievement's reward or a plain sum of money, both through the shared
 * reward rows.
 */
#include "ui/achievements/ReceiveRewardPopup.h"

#include "ui/achievements/AchievementGoal.h"

namespace MTR {

void ReceiveRewardPopupState::SetAchievement(const MTRAchievementManager::UnlockedAchievement& unlocked) {
    // Stored before the null check, so Achievement returns the latest one given even when the view
    // was not updated.
    achievement = unlocked;
    if (!unlocked.Definition)
        return Log::Warning("AchievementDefinition is null");
    ViewAs<ReceiveRewardPopupView>().UpdateValues(unlocked);
}

void ReceiveRewardPopupState::SetCurrencyReward(const Currencies& currencies) {
    ViewAs<ReceiveRewardPopupView>().SetCurrencyReward(currencies);
}

void ReceiveRewardPopupView::UpdateValues(const MTRAchievementManager::UnlockedAchievement& unlocked) {
    // The unlocked level is used, since the definition's own level may have moved on by now.
    const auto goal = AchievementGoal::At(*unlocked.Definition, unlocked.Level);
    IconSprite->SetSpriteName(unlocked.Definition->SpriteName);
    TitleLabel->SetText(goal.title);
    ShowReward(goal.reward);
}

void ReceiveRewardPopupView::SetCurrencyReward(const Currencies& currencies) {
    IconSprite->SetSpriteName("reward_smiles");
    TitleLabel->SetKey("you_received");
    ShowReward(currencies);
}

} // namespace MTR
