#pragma once

#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/ProgressBarWidget.h"
#include "engine/widgets/SpriteWidget.h"
#include "ui/hud/AchievementButton.h"
#include "ui/hud/HUDState.h"
#include "ui/layout/UIGridPivot.h"

namespace MTR {

class MTRGameState;

/// The city's figures, the tool buttons, the progress buttons, the sale icon and the tutorial's arrow.
class HUDView : public GUIView {
public:
    using GUIView::Open;

    /// The video, invite and Christmas buttons included.
    static constexpr int MAX_VISIBLE_ACHIEVEMENTS = 6;
    /// The cash or gold for watching a video.
    static constexpr int VideoReward = 1000;

    void Open() override;

    // Figures

    void UpdateLevel(MTRGameState& city);
    void UpdateLevelProgress(MTRGameState& city);
    void UpdateBalance(MTRGameState& city);
    /// Measured against the housing, so it can pass 100 %.
    void UpdateHappiness(int happiness, int housing);
    void UpdatePopulation(float progress, int population, int housing);
    void UpdateEmployees(float progress, int employees, int jobs);
    void UpdatePower(float progress, const std::string& text);

    // The sale icon

    /// "market" or empty, "private", "cash", "gold" or "expansions". Any other changes nothing.
    void SetSale(const std::string& type);
    /// Empty hides the countdown.
    void UpdateSaleExpiration(const std::string& timeleft);
    /// Moves it down when it covers the gold bar.
    void CheckOverlappingButtons();

    // Progress buttons

    void AchievementShown(const AchievementDefinition& achievement, bool animated);
    /// Shows the first active ones that fit, and names them so that the grid keeps their order.
    void UpdateAchievements(const AchievementManager::Definitions& sorted);
    /// Null when it has none.
    AchievementButton* GetButtonFor(AchievementType type) const;
    void SetVideoButton(bool shown);
    void SetInviteButton(bool state);
    void SetChristmasButton();

    // The tutorial

    void SetTutorialButton(bool shown) { QuitTutorialButton->SetActive(shown); }
    void ShowArrowAboveButtonIndex(int index);
    void HideArrow() { AttentionArrow->Object().SetActive(false); }

    // Clicks, in HUDActions.cpp

    void OnAddCurrencyClicked();
    void OnAddGoldClicked();
    void OnSaleClicked();
    void OnEyeClicked() { Hud().ToggleBuildingsHidden(); }
    void OnShowUpgradesClicked() { Hud().ToggleUpgradeLevelView(); }
    void OnQuitTutorialClicked() { Hud().QuitTutorial(); }

    void OnSettingsClicked() { WithAd().OpenSettingsPopup(); }
    void OnSpeedUpTimeClicked() { WithAd().SpeedUpTime(); }
    void OnFacebookClicked() { WithAd().OpenFacebook(); }
    void OnShopClicked() { WithAd().OpenShopPopup(); }
    void OnRoadsClicked() { WithAd().OpenRoadSelectionPopup(); }
    void OnDemolishClicked() { WithAd().StartDestroying(); }
    void OnRewardsClicked() { WithAd().OpenRewardsPopup(); }
    void OnCityAdvisorClicked() { WithAd().OpenCityAdvisorPopup(); }
    void OnSocialClicked() { WithAd().OpenSocialPopup(); }
    void OnLeaderboardsClicked() { WithAd().OpenLeaderboardsPopup(); }

    void OnProgressHappinessClicked() { OnProgressClicked(AchievementType::CitizenSmiles); }
    void OnProgressGiftsClicked() { OnProgressClicked(AchievementType::CitizenGifts); }
    void OnProgressChristmasGiftsClicked() { OnProgressClicked(AchievementType::ChristmasGifts); }
    void OnProgressCitizensClicked() { OnProgressClicked(AchievementType::Population); }
    void OnProgressEmployeesClicked() { OnProgressClicked(AchievementType::Employees); }
    void OnProgressHoursPlayedClicked() { OnProgressClicked(AchievementType::MinutesPlayed); }
    void OnProgressBuildingsClicked() { OnProgressClicked(AchievementType::Buildings); }
    void OnProgressExpansionsClicked() { OnProgressClicked(AchievementType::Expansions); }
    void OnProgressUpgradesClicked() { OnProgressClicked(AchievementType::Upgrades); }
    void OnProgressVideosClicked() { OnProgressClicked(AchievementType::WatchVideoAds); }
    void OnProgressSpeedupsClicked() { OnProgressClicked(AchievementType::Speedups); }
    void OnProgressRemoveRocksClicked() { OnProgressClicked(AchievementType::Remove_Rocks); }
    void OnProgressInviteFriendsClicked() { OnProgressClicked(AchievementType::InviteFriends); }

    // These three change the stored balance quietly: nothing counts as earned, and no event is raised.
    void AddCurBack();
    void AddGoldBack();
    /// Replaces the gold.
    void AddMoney();

    Ref<LabelWidget> LevelLabel, LevelProgressLabel, MoneyLabel, GoldLabel;
    Ref<LabelWidget> HappynessLabel, PopulationLabel, JobsLabel, PowerLabel;
    Ref<ProgressBarWidget> LevelProgressbar, MoneyProgressbar, GoldProgressbar;
    Ref<ProgressBarWidget> HappynessProgressbar, PopulationProgressbar, JobsProgressbar, PowerProgressbar;
    Ref<SpriteWidget> HappynessSprite, PowerSprite;

    /// Sorts by name.
    Ref<UIGridPivot> Grid;
    std::vector<Ref<AchievementButton>> AchievementButtons;

    std::vector<Ref<Widget>> TutorialButtons;
    Ref<SceneObject> QuitTutorialButton;
    Ref<Widget> AttentionArrow;

    Ref<ButtonWidget> SaleIcon;
    Ref<LabelWidget> SaleLabel;
    Ref<SceneObject> facebookButton, timewarpButton, qrpButton, leaderboardsButton;

    /// The amounts after the last video rewards.
    Decimal CurrencyNum, GoldNum;

private:
    HUDState& Hud() const { return StateAs<HUDState>(); }
    /// Asks the channel for an interstitial, which the action does not wait for.
    HUDState& WithAd() const;
    void OnProgressClicked(AchievementType type) { WithAd().OpenAchievementPopup(type); }

    AchievementButton* GetButtonFor(const AchievementDefinition& achievement) const;
    bool IsShown(AchievementType type) const;
};

} // namespace MTR
