#pragma once

#include "engine/base/Bytes.h"
#include "engine/widgets/ProgressBarWidget.h"
#include "life/achievements/MTRAchievementManager.h"
#include "ui/achievements/RewardRows.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// One achievement's progress and next reward. Two kinds have a button that works towards them.
class AchievementPopupState : public PopupBaseState {
public:
    static const std::vector<std::string>& ShareStrings();
    static Bytes LoadIconFile();

    void Init() override;

    /// Also marks it as seen.
    void SetAchievement(AchievementType type);
    void PlayVideo();
    void InviteFriends();

private:
    Ref<MTRAchievementManager> achievements;
};

class AchievementPopupView : public PopupBaseView, public RewardRows {
public:
    static constexpr float PlainHeight = 350;
    static constexpr float HeightWithButton = 460;

    void UpdateValues(const AchievementDefinition& definition, AchievementType type);
    void OnVideoClicked();

    Ref<LabelWidget> TitleLabel;
    Ref<SpriteWidget> IconSprite;
    Ref<ProgressBarWidget> ProgressBar;
    Ref<LabelWidget> ProgressAmountLabel;
    Ref<LabelWidget> ReceiveLabel;
    Ref<SpriteWidget> Background;
    Ref<SceneObject> VideoButton;
    Ref<SpriteWidget> VideoButtonIcon;

private:
    void ShowMaxedOut(const AchievementDefinition& definition);
    /// An empty key hides the button.
    void ShowButton(const std::string& key, const std::string& icon);

    AchievementType aType{};
};

} // namespace MTR
