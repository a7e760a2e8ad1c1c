/*
 * Shows one building in the popup and passes clicks on to the popup's state. UpdateInfo stores the
 * building that SetSpeedupState later reads, so it has to come first. Which buttons appear follows
 * from that building and from whether its work can be sped up. The click handlers share one guard,
 * which drops a press once the popup is closed.
 */
#include "ui/building/BuildingPopupView.h"

#include "city/special/MTRTradingCenter.h"
#include "services/ads/CrashWatchingVideoManager.h"
#include "services/ads/VideoRewards2Manager.h"
#include "ui/building/BuildingPopupState.h"
#include "ui/language/MTRUtilities.h"

namespace MTR {
namespace {

/// A video stands in for the payment only when an upgrade is nearly done.
bool OffersVideo(MTRBuilding& building) {
    constexpr double MostSecondsLeft = 1800;
    // An upgrade with exactly 1800 seconds left still qualifies, one with 1801 does not. The two
    // video services come last, so they are asked only when the building itself qualifies.
    return building.IsUpgrading() && building.UpgradeTimeLeft() <= MostSecondsLeft && building.SpeedupCostGold() <= 1 &&
           VideoRewards2Manager::Instance().CanGetVideoRewardNow() &&
           CrashWatchingVideoManager::Instance().VideoAvailable();
}

/// The trading center keeps its button, so that a press can say what is still missing.
bool OffersUpgrade(const MTRBuilding& building) {
    return dynamic_cast<const MTRTradingCenter*>(&building) ? building.CurrentLevel() < building.maximumLevel
                                                            : building.CanUpgrade();
}

} // namespace

void BuildingPopupView::Init() {
    PopupBaseView::Init();
    // Taken once at the start, so that each picture is fitted into the same box and not into the
    // size left by the one before.
    iconSize = BuildingSprite->Size();
}

void BuildingPopupView::UpdateInfo(MTRBuilding& shown) {
    SetTitle(shown.LocalName());
    // A first choice by activation alone. SetSpeedupState sets both buttons again by finer rules,
    // so it has to run after this to have the last word.
    ActivateButton->Object().SetActive(!shown.Activated());
    UpgradeButton->Object().SetActive(shown.Activated());
    // SetSpeedupState dereferences this without a check.
    building = shown;
    UpdateContainer();
}

void BuildingPopupView::SetInfo(const std::string& text) {
    InfoLabel->SetText(text);
    UpdateContainer();
}

void BuildingPopupView::SetSprite(const Sprite& sprite) {
    MTRUtilities::ShowFitted(*BuildingSprite, sprite, iconSize);
}

void BuildingPopupView::SetSpeedupState(bool speedupState) {
    const bool idle = !speedupState;
    const bool canActivate = building->CanActivate();
    // Idle buildings never reach the video services, because speedupState is tested first.
    const bool video = speedupState && OffersVideo(*building);

    // While work can be sped up, these four are hidden and only speed-up buttons remain. An idle
    // building that can be activated offers neither upgrading nor moving, but demolishing depends
    // on destructible alone.
    ActivateButton->Object().SetActive(idle && canActivate && !building->IsUpgrading());
    UpgradeButton->Object().SetActive(idle && !canActivate && OffersUpgrade(*building));
    RelocateButton->Object().SetActive(idle && !canActivate && building->movable);
    DestroyButton->Object().SetActive(idle && building->destructible);
    // The video replaces both payments: either it is shown alone, or gold and cash are shown
    // together.
    SpeedupGoldButton->Object().SetActive(speedupState && !video);
    SpeedupCashButton->Object().SetActive(speedupState && !video);
    SpeedupVideoButton->Object().SetActive(video);
}

void BuildingPopupView::UpdateContainer() {
    Container->SetEnabled(true);
    Container->Reposition();
    for (UIEncapsulate* scaler : Scalers)
        scaler->Reposition();
}

void BuildingPopupView::OnRemovedClicked() {
    UnlessClosing(&BuildingPopupState::DestroyBuilding);
}

void BuildingPopupView::OnRelocateClicked() {
    UnlessClosing(&BuildingPopupState::RelocateBuilding);
}

void BuildingPopupView::OnUpgradeClicked() {
    UnlessClosing(&BuildingPopupState::UpgradeBuilding);
}

void BuildingPopupView::OnSpeedupGoldClicked() {
    UnlessClosing(&BuildingPopupState::SpeedupGold);
}

void BuildingPopupView::OnSpeedupCashClicked() {
    UnlessClosing(&BuildingPopupState::SpeedupCash);
}

void BuildingPopupView::OnSpeedupVideoClicked() {
    UnlessClosing(&BuildingPopupState::SpeedupVideo);
}

// Takes the operation as a member pointer, so that the check stands in one place. Without it, a
// second press on a closing popup could start another operation.
void BuildingPopupView::UnlessClosing(void (BuildingPopupState::*operation)()) {
    if (!PopupState()->Closed())
        (StateAs<BuildingPopupState>().*operation)();
}

} // namespace MTR
