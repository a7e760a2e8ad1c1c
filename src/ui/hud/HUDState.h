#pragma once

#include "core/achievements/AchievementManager.h"
#include "engine/base/DateTime.h"
#include "life/achievements/AchievementType.h"
#include "ui/fsm/State.h"

namespace KestrelEngine {
class IsometricIsland;
}

namespace MTREnums {
class Language;
}

namespace MTR {

class Harborview;
class HUDView;
class MTRTutorialManager;
class PopupManager;
class Sale;

/// The screen on which the player looks at the island and touches it. Popups open only from here, and its view stays
/// open under them.
class HUDState : public State {
public:
    using State::Enter;
    using State::Leave;

    /// The parts with this tag make way for the confirm bar.
    static constexpr char ConfirmOverlapTag[] = "HUDConfirmOverlap";

    // Values of the city state that tell the tutorial what the player has tried.
    static constexpr char CityAdvisorOpenedKey[] = "cityAdvisorOpened";
    static constexpr char SocialPopupOpenedKey[] = "socialPopupOpened";
    static constexpr char TimewarpClickedKey[] = "timewarpClicked";

    bool IsHUDState() const override { return true; }
    void Init() override;
    /// A waiting popup opens during the call.
    void Enter(State* oldState, bool openView) override;
    void Leave(State* newState, bool closeView) override;
    /// Escape quits the game.
    void OnUpdate() override;

    void OnFirstFrame() override;
    void OnRemoved() override;

    // What it shows

    void UpdateAll();
    void UpdateLanguage(const Language& /*language*/) { UpdateAll(); }
    void SetInviteButtonState(bool state);
    /// The indexes are the tutorial's.
    void ShowArrowAboveButtonIndex(int index);
    void HideArrow();

    void GameStateValueChanged(const std::string& key, const StoredValue& oldValue, const StoredValue& newValue);
    void OnSaleChanged(const Sale& oldSale, const Sale& newSale);
    void OnVideoAvailabilityChanged(bool available);
    void OnChristmasSettingChanged();
    void AchievementOrderChanged();
    void AchievementsActiveChanged(const AchievementManager::Definitions& /*changed*/) { AchievementOrderChanged(); }
    void AchievementShownChanged(AchievementDefinition& achievement);

    // What its buttons do, in HUDActions.cpp

    /// During the tutorial, straight at the category that it asks for.
    void OpenShopPopup();
    void OpenCurrencyPopup();
    void OpenSalePopup();
    void OpenRoadSelectionPopup();
    void OpenRewardsPopup();
    void OpenAchievementPopup(AchievementType achievement);
    void OpenLeaderboardsPopup();
    void OpenSocialPopup();
    void OpenSettingsPopup();
    void OpenCityAdvisorPopup();
    void OpenConfirmView();
    void OpenFacebook();
    void SpeedUpTime();
    void StartDestroying();
    void ToggleBuildingsHidden();
    void ToggleUpgradeLevelView();
    /// Asks first.
    void QuitTutorial();

private:
    HUDView& Hud() const;
    void WatchAchievements();
    void WatchSales();
    void WatchVideos();
    void Refresh(std::string_view key);

    Ref<IsometricIsland> island;
    Ref<Harborview> harborview;
    Ref<AchievementManager> achievements;
    Ref<PopupManager> manager;
    Ref<MTRTutorialManager> tutorial;
    /// UTC; the largest date without a sale.
    DateTime saleExpiration = DateTime::MaxValue();
    bool videoAvailabilityRegistered = false;
    bool _videoRewardAvailable = false;
    /// Hidden for the confirm bar.
    std::vector<Ref<SceneObject>> inactiveSceneObjects;
};

} // namespace MTR
