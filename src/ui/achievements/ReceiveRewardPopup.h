#pragma once

#include "life/achievements/MTRAchievementManager.h"
#include "ui/achievements/RewardRows.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// Shows money that the player has been given, or the reward for an achievement's level.
class ReceiveRewardPopupState : public PopupBaseState {
public:
    const MTRAchievementManager::UnlockedAchievement& Achievement() const { return achievement; }
    void SetAchievement(const MTRAchievementManager::UnlockedAchievement& unlocked);
    void SetCurrencyReward(const Currencies& currencies);

private:
    MTRAchievementManager::UnlockedAchievement achievement;
};

class ReceiveRewardPopupView : public PopupBaseView, public RewardRows {
public:
    void UpdateValues(const MTRAchievementManager::UnlockedAchievement& unlocked);
    void SetCurrencyReward(const Currencies& currencies);
    /// It opens unasked, so a tap meant for the island must not close it.
    void OnBlackOverlayClicked() override {}

    Ref<LabelWidget> TitleLabel;
    Ref<SpriteWidget> IconSprite;
};

} // namespace MTR
