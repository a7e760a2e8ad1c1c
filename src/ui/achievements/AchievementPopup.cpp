/*
 * Runs the popup for a single achievement. The state finds the manager on the island, marks the
 * achievement as seen and hands its definition to the view. The view shows progress and reward,
 * with a button for inviting friends or watching a video, and its click goes back to the state.
 * The file also loads the texts and the image for sharing.
 */
#include "ui/achievements/AchievementPopup.h"

#include "engine/base/Format.h"
#include "engine/base/Process.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/text/Localization.h"
#include "services/ads/CrashWatchingVideoManager.h"
#include "ui/achievements/AchievementGoal.h"
#include "ui/hud/HUDState.h"
#include "ui/popups/FindOnIsland.h"

namespace MTR {
namespace {

struct ShareLines {
    ShareLines() {
        const auto text = Resources::LoadText("share_lines");
        if (!text)
            Log::Error("Unable to load asset at path share_lines.txt");
        // If the file is missing, the store title stands in for it.
        lines = Strings::Split(text ? *text : Localization::Get("store_title"), '\n');
    }

    std::vector<std::string> lines;
};

} // namespace

const std::vector<std::string>& AchievementPopupState::ShareStrings() {
    return Process::State<ShareLines>().lines;
}

Bytes AchievementPopupState::LoadIconFile() {
    // A missing image gives empty bytes, which callers have to expect.
    return Resources::LoadBytes("share_image_png").value_or(Bytes());
}

void AchievementPopupState::Init() {
    PopupBaseState::Init();
    achievements = FindOnIsland<MTRAchievementManager>();
}

void AchievementPopupState::SetAchievement(AchievementType type) {
    // The manager comes from Init, so this must run after it.
    AchievementDefinition& definition = achievements->Get(type);
    definition.SetShown(true);
    ViewAs<AchievementPopupView>().UpdateValues(definition, type);
}

void AchievementPopupState::PlayVideo() {
    ClosePopup();
    // Registered before the video starts, so that watching it counts for the achievement.
    achievements->RegisterVideoWatchedEvent();
    CrashWatchingVideoManager::Instance().ShowVideo();
}

void AchievementPopupState::InviteFriends() {
    ClosePopup();
    const auto huds = SceneObject::FindAll<HUDState>();
    if (huds.empty())
        return Log::Warning("HUDState not found.");
    huds.front()->SetInviteButtonState(false);
}

void AchievementPopupView::UpdateValues(const AchievementDefinition& definition, AchievementType type) {
    aType = type;
    IconSprite->SetSpriteName(definition.SpriteName);
    ReceiveLabel->SetEnabled(!definition.Completed());
    // Clears the button of an achievement shown earlier. It comes before the early return, so a
    // completed one has no button either.
    ShowButton("", "");
    if (definition.Completed())
        return ShowMaxedOut(definition);

    const auto goal = AchievementGoal::At(definition, definition.Level());
    const float value = definition.ScaledValue();
    TitleLabel->SetText(goal.title);
    // The bar uses the exact value while the label rounds down: 3.7 of 10 fills 0.37 and reads
    // "3/10".
    ProgressBar->SetValue(value / goal.target);
    ProgressAmountLabel->SetText(Format("{0}/{1}", std::floor(value), std::floor(goal.target)));
    ShowReward(goal.reward);

    if (type == AchievementType::InviteFriends)
        ShowButton("click_here_to_earn_gold", "gold");
    else if (type == AchievementType::WatchVideoAds)
        ShowButton("click_to_watch_video", "video");
}

void AchievementPopupView::ShowMaxedOut(const AchievementDefinition& definition) {
    TitleLabel->SetText(AchievementGoal::MaxedOutTitle(definition));
    ProgressBar->SetValue(1);
    ProgressAmountLabel->SetKey("maxed_out");
    HideReward();
}

void AchievementPopupView::ShowButton(const std::string& key, const std::string& icon) {
    // The background grows from 350 to 460 to make room for the button.
    Background->SetHeight(key.empty() ? PlainHeight : HeightWithButton);
    VideoButton->SetActive(!key.empty());
    VideoButton->GetComponentInChildren<LabelWidget>()->SetKey(key);
    VideoButtonIcon->SetSpriteName(icon);
}

void AchievementPopupView::OnVideoClicked() {
    auto& state = StateAs<AchievementPopupState>();
    // One button serves both kinds, and the type kept by UpdateValues decides what it does.
    aType == AchievementType::InviteFriends ? state.InviteFriends() : state.PlayVideo();
}

} // namespace MTR
