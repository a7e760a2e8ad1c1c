// What the HUD's buttons do.

#include "city/controller/Harborview.h"
#include "city/economy/MTRGameConstants.h"
#include "city/state/MTRGameState.h"
#include "engine/text/Localization.h"
#include "life/advisor/MTRCityAdvisor.h"
#include "life/sales/MTRSaleManager.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "platform/Links.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/Trackers.h"
#include "services/channel/AndroidTool.h"
#include "ui/achievements/AchievementPopup.h"
#include "ui/achievements/AchievementsListPopup.h"
#include "ui/hud/HUDConfirmState.h"
#include "ui/hud/HUDView.h"
#include "ui/popups/PopupManager.h"
#include "ui/progress/SpeedupPopup.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/shop/ShopPopupState.h"
#include "ui/social/LeaderboardsPopupState.h"
#include "ui/social/OrvaneMenuPopupState.h"
#include "world/building/UpgradableBuilding.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"

namespace MTR {
namespace {

// Matches a tutorial step to the shop category that OpenShopPopup selects for it, so BuildPower
// leads to shop_expansions. A step without a row here selects no category.
constexpr std::pair<MTRTutorialState, ShopType> TutorialCategories[] = {
    {MTRTutorialState::BuildHouse, ShopType::shop_residential},
    {MTRTutorialState::BuildPower, ShopType::shop_expansions},
    {MTRTutorialState::BuildPark, ShopType::shop_decorations},
    {MTRTutorialState::BuildFarm, ShopType::shop_commercial},
};

} // namespace

// The ad call comes before the state is returned, so in `WithAd().OpenShopPopup()` the request
// goes out first and the popup follows in the same click.
HUDState& HUDView::WithAd() const {
    AndroidTool::single().Ad2Func();
    return Hud();
}

// Changes no balance by itself. The cash is added in AddCurBack, which is handed over as the
// callback, just as AddGoldBack is for gold.
void HUDView::OnAddCurrencyClicked() {
    AndroidTool::single().CallAdEvent(AndroidToolEnum::AddCur, {this, &HUDView::AddCurBack});
}

void HUDView::OnAddGoldClicked() {
    AndroidTool::single().CallAdEvent(AndroidToolEnum::AddGold, {this, &HUDView::AddGoldBack});
}

// The sale is looked up at the click, so that the tracked name tells whether the icon was
// advertising one.
void HUDView::OnSaleClicked() {
    const bool onSale = MTRSaleManager::Instance()->CurrentSale().HasSale();
    Trackers::Instance().Track(TimedClick("Currency menu", onSale ? "Market icon (sale)" : "Market icon"));
    Hud().OpenSalePopup();
}

void HUDState::OpenShopPopup() {
    // Reads the tutorial when the popup is set up, not at the click. Without a tutorial, or at a
    // step that is not in the table, OpenShop is not called.
    const auto followTutorial = [this](ShopPopupState& shop) {
        for (const auto& [step, category] : TutorialCategories)
            if (tutorial && tutorial->state() == step)
                shop.OpenShop(category);
    };
    manager->RequestFirstPopup<ShopPopupState>({this, followTutorial});
}

void HUDState::OpenCurrencyPopup() {
    manager->RequestFirstPopup<ShopPopupState>([](ShopPopupState& shop) { shop.OpenShop(ShopType::shop_currencies); });
}

void HUDState::OpenSalePopup() {
    manager->OpenShopMenu(ShopType::shop_currencies);
}

void HUDState::OpenRoadSelectionPopup() {
    manager->OpenRoadMenu();
}

void HUDState::OpenRewardsPopup() {
    manager->RequestFirstPopup<AchievementsListPopupState>();
}

void HUDState::OpenAchievementPopup(AchievementType achievement) {
    manager->RequestFirstPopup<AchievementPopupState>(
        [achievement](AchievementPopupState& popup) { popup.SetAchievement(achievement); });
}

void HUDState::OpenLeaderboardsPopup() {
    manager->RequestFirstPopup<LeaderboardsPopupState>();
}

void HUDState::OpenSocialPopup() {
    MTRGameState::Instance()->SetValue(SocialPopupOpenedKey, true);
    manager->RequestFirstPopup<OrvaneMenuPopupState>();
}

void HUDState::OpenSettingsPopup() {
    manager->RequestFirstPopup<SettingsPopupState>();
}

void HUDState::OpenCityAdvisorPopup() {
    MTRGameState::Instance()->SetValue(CityAdvisorOpenedKey, true);
    MTRCityAdvisor::Instance()->Show();
}

void HUDState::OpenConfirmView() {
    fsm()->SwitchState<HUDConfirmState>();
}

void HUDState::OpenFacebook() {
    Links::Open(MTRGameConstants::MakerSocialUrl());
}

// The click is stored even when a speedup is already running, because the tutorial asks whether
// the player has tried the button. Only the popup is skipped then.
void HUDState::SpeedUpTime() {
    MTRGameState::Instance()->SetValue(TimewarpClickedKey, true);
    if (harborview->IsTimeSpeedupActive())
        return;
    // Tracked from the popup's callback, so a click that returned above counts no screen view.
    manager->RequestFirstPopup<SpeedupPopupState>(
        [](SpeedupPopupState&) { Trackers::Instance().Track(ScreenView("Timewarp")); });
}

void HUDState::StartDestroying() {
    if (!harborview)
        return Log::Warning("Have no Harborview");
    harborview->StartDestroying();
}

// The builder holds the flag. The HUD reads it and sets the opposite, and keeps no copy that could
// fall out of step.
void HUDState::ToggleBuildingsHidden() {
    Builder& builder = *island->builder();
    builder.SetTilesHidden(!builder.tilesHidden());
}

// The flag is shared by all upgradable buildings, and the grid goes along with the new value.
void HUDState::ToggleUpgradeLevelView() {
    UpgradableBuilding::SetLevelIconsHidden(!UpgradableBuilding::LevelIconsHidden(), island->grid());
}

void HUDState::QuitTutorial() {
    // Runs after the player has answered, so the tutorial may be gone by then and the HUD may not
    // be the current state. In the second case the arrow and the button are left alone: the next
    // Enter hides the arrow and sets the button from IsFinished.
    const auto quit = [this] {
        if (!tutorial)
            return;
        tutorial->QuitTutorial();
        if (_isInState) {
            HideArrow();
            Hud().SetTutorialButton(false);
        }
    };
    manager->ShowOkCancelPopup("option_demolish", Localization::Get("quit_tutorial"),
                               Localization::Get("tutorial_quit_confirm"), {this, quit});
}

} // namespace MTR
