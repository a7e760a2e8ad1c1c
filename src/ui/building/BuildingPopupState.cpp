/*
 * Drives the popup of one building: its live information, demolishing, moving, upgrading and
 * speeding up running work. SetBuilding starts a routine that refreshes the view until the
 * building is gone or the popup is left. Paid and video speed-ups both end in PayToFinish, which
 * spends the price, finishes whatever work is then running, and refunds if there is none. While a
 * video runs for a speed-up, the achievement manager is unregistered from video events, and
 * StopWaitingForVideo registers it again.
 */
#include "ui/building/BuildingPopupState.h"

#include "city/buildings/MTRBuilding.h"
#include "city/controller/Harborview.h"
#include "city/economy/MTRVariables.h"
#include "city/state/MTRGameState.h"
#include "engine/base/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "life/achievements/MTRAchievementManager.h"
#include "services/ads/CrashWatchingVideoManager.h"
#include "services/analytics/Trackers.h"
#include "ui/building/BuildingPopupView.h"
#include "ui/building/SpeedUpPrices.h"
#include "ui/layout/PopupImage.h"
#include "ui/popups/FindOnIsland.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricIsland.h"

namespace MTR {
namespace {

enum class Work { None, Demolition, Construction, Upgrade };

// Demolition and construction are tested first, so an upgrade counts only when the building is in
// neither state.
Work WorkOn(const MTRBuilding& building) {
    if (building.state() == BuildingState::Demolishing)
        return Work::Demolition;
    if (building.state() == BuildingState::Constructing)
        return Work::Construction;
    return building.IsUpgrading() ? Work::Upgrade : Work::None;
}

void FinishWork(MTRBuilding& building, Decimal goldSpent) {
    const auto track = [&](const char* action) {
        // Only gold is tracked, so a speed-up by cash or video leaves no entry.
        if (goldSpent > 0)
            Trackers::Instance().Track(MinGold(action, goldSpent.ToInt(), building.Object().name));
    };
    switch (WorkOn(building)) {
    case Work::Demolition:
        track("Speedup destroy");
        return building.FinishDemolishing();
    case Work::Construction:
        track("Speedup construction");
        return building.FinishConstruction();
    case Work::Upgrade:
        // Read before FinishUpgrade, while the building still tells a first activation from a
        // later upgrade.
        track(building.Activated() ? "Speedup upgrade" : "Speedup activation");
        return building.FinishUpgrade();
    case Work::None:
        return;
    }
}

void Refund(MTRGameState& city, const Currencies& spent) {
    city.GiveCurrencies(spent);
    // The amount also leaves the running total: with 100 counted as spent, a refund of 30 brings
    // it to 70.
    city.SetCurrenciesSpent(city.CurrenciesSpent() - spent);
}

Sprite PictureOf(const MTRBuilding& building) {
    // A picture made for popups wins over the sprite on the island. With neither, the sprite is
    // empty.
    if (const auto* image = building.Object().GetComponent<PopupImage>())
        return image->sprite;
    const auto* renderer = building.Object().GetComponent<SpriteRenderer>();
    return renderer ? renderer->GetSprite() : Sprite();
}

} // namespace

void BuildingPopupState::Init() {
    PopupBaseState::Init();
    island = FindOnIsland<Harborview>();
    isoIsland = IsometricIsland::Current(*this);
}

void BuildingPopupState::Leave(State* newState) {
    PopupBaseState::Leave(newState);
    // The routine uses the view, so it must not run on after the popup is left.
    StopRoutine(refresh);
}

void BuildingPopupState::SetBuilding(MTRBuilding* building) {
    _building = building;
    if (!building)
        return Log::Warning("Building value is null");
    ViewAs<BuildingPopupView>().UpdateInfo(*building);
    // Without this, choosing another building would leave two routines refreshing the same view.
    StopRoutine(refresh);
    refresh = StartRoutine(UpdateBuildingInfoRoutine());
}

// Looked up on first use and then kept. It can be null, so callers test it.
MTRAchievementManager* BuildingPopupState::AchievementManager() {
    if (!_achievementManager && isoIsland)
        _achievementManager = isoIsland->Object().GetComponent<MTRAchievementManager>();
    return _achievementManager;
}

Routine BuildingPopupState::UpdateBuildingInfoRoutine() {
    constexpr double CountdownPeriod = 1;
    constexpr double IdlePeriod = 60;
    ViewAs<BuildingPopupView>().SetSprite(PictureOf(*_building));
    while (_building) {
        bool requireRefresh = false;
        bool canSpeedup = false;
        // InfoText sets both flags along with the text: whether it contains something that counts
        // down, and whether a speed-up can be offered.
        ViewAs<BuildingPopupView>().SetInfo(_building->InfoText(requireRefresh, canSpeedup));
        ViewAs<BuildingPopupView>().SetSpeedupState(canSpeedup);
        // A countdown needs a new text each second, while a text at rest is renewed once a minute.
        const double period = requireRefresh ? CountdownPeriod : IdlePeriod;
        co_yield WaitForSeconds(period);
    }
    // It has been demolished while the player watched.
    ClosePopup();
}

void BuildingPopupState::DestroyBuilding() {
    if (!_building)
        return;
    // Made before closing and captured by value, so it does not depend on the popup's building
    // later on. Nothing is demolished until the player confirms.
    const Action<> demolish{Building(), &MTRBuilding::StartDemolishing};
    ClosePopup([demolish] {
        if (PopupManager* popups = PopupManager::InstanceIfAvailable())
            popups->ShowOkCancelPopup("option_demolish", Localization::Get("building_destroy"),
                                      Localization::Get("destroy_building_confirm"), demolish);
    });
}

void BuildingPopupState::RelocateBuilding() {
    CloseHoldingQueue({this, [this, building = _building] {
                           // The building may vanish before the queued action runs, so the
                           // captured reference is tested again.
                           if (building)
                               island->StartMoving(building->Object());
                       }});
}

void BuildingPopupState::UpgradeBuilding() {
    if (!_building)
        return Log::Warning("Building is destroyed or null, cannot upgrade");
    std::string title;
    // The upgrade is tried first, and the reason is asked for only if it did not start. That call
    // also fills in the title. With no reason given, the popup closes without a message.
    const std::string reason = _building->StartUpgrade() ? "" : _building->ReasonWhyCantUpgrade(title).value_or("");
    if (reason.empty())
        ClosePopup();
    else
        ClosePopup([title, reason] { PopupManager::Instance()->ShowInfoPopup(title, reason); });
}

void BuildingPopupState::SpeedUp(const Currencies& costs, bool enableGoldAsAlternativeForCash) {
    PayToFinish(_building, costs, enableGoldAsAlternativeForCash);
}

// Works on the building passed in and not on the one shown, because a video or a late answer can
// arrive after the popup has changed.
void BuildingPopupState::PayToFinish(const Ref<MTRBuilding>& building, const Currencies& costs,
                                     bool enableGoldAsAlternativeForCash) {
    const Ref<MTRGameState> city = isoIsland ? isoIsland->gameState<MTRGameState>() : nullptr;
    // Asked once before paying and again when the answer comes. A building that no longer exists
    // counts as not busy.
    const auto isBusy = [building] { return building && WorkOn(*building) != Work::None; };
    if (!city)
        return;
    // Work that has already ended costs nothing.
    if (!isBusy())
        return CloseIfShowing(building);

    // With too little money the answer comes later, and the work may have ended by itself in the meantime.
    const auto onAnswer = [this, building, city, isBusy](bool success, const Currencies& spent) {
        if (!success)
            return;
        // If a building finishes while the player is still obtaining money, the price is handed
        // back in full.
        if (isBusy())
            FinishWork(*building, spent.GetValue(CurrencyNames::Gold));
        else
            Refund(*city, spent);
        CloseIfShowing(building);
    };
    city->SpendCurrencies(costs, enableGoldAsAlternativeForCash, {this, onAnswer});
}

void BuildingPopupState::CloseIfShowing(const MTRBuilding* building) {
    // A late answer for one building must not close the popup of another.
    if (building == _building)
        ClosePopup();
}

void BuildingPopupState::SpeedupVideo() {
    CrashWatchingVideoManager& videos = CrashWatchingVideoManager::Instance();
    if (!videos.VideoAvailable())
        return;
    // Drops handlers left from an earlier request, so one video cannot be answered twice. It also
    // registers the achievement manager, so it has to come before the unregistering below.
    StopWaitingForVideo();
    // This video has its reward already, so it does not count for the achievement.
    if (AchievementManager())
        AchievementManager()->UnregisterVideoWatchedEvent();
    // Remembered separately, since the popup may show another building when the video ends.
    videoBuilding = _building;
    videos.VideoWatchedEvent.Add(this, &BuildingPopupState::OnVideoWatched);
    videos.VideoFailedEvent.Add(this, &BuildingPopupState::OnVideoFailed);
    videos.ShowVideo();
}

void BuildingPopupState::OnVideoWatched(bool fullwatch, const std::string&) {
    StopWaitingForVideo();
    // A video that was broken off gives nothing. A full one takes the normal payment path at a
    // price of zero.
    if (fullwatch)
        PayToFinish(videoBuilding, Currencies::Zero(), false);
}

void BuildingPopupState::OnVideoFailed() {
    StopWaitingForVideo();
}

void BuildingPopupState::StopWaitingForVideo() {
    CrashWatchingVideoManager& videos = CrashWatchingVideoManager::Instance();
    videos.VideoWatchedEvent.Remove(this, &BuildingPopupState::OnVideoWatched);
    videos.VideoFailedEvent.Remove(this, &BuildingPopupState::OnVideoFailed);
    // Registered again however the video ended, so that later videos count for the achievement.
    if (AchievementManager())
        AchievementManager()->RegisterVideoWatchedEvent();
}

Currencies BuildingPopupState::CalcSpeedUpGoldCosts() const {
    return SpeedUpPrices::InGold(GetSecondsLeft());
}

Currencies BuildingPopupState::CalcSpeedUpCashCosts() const {
    // The cash price depends on the city's hourly profit as well as on the time left, while the
    // gold price takes the time alone.
    const Decimal profit = MTRGameState::Instance()->CalculateProfitPerHour().GetValue(CurrencyNames::Cash);
    return SpeedUpPrices::InCash(GetSecondsLeft(), profit.ToFloat(), MTRVariables::FactorForSpeedupCostCash());
}

// Fractions are dropped, so 59.9 seconds count as 59. With no building or no running work the
// result is 0.
int BuildingPopupState::GetSecondsLeft() const {
    switch (_building ? WorkOn(*_building) : Work::None) {
    case Work::Demolition:
        return Math::FloorToInt(_building->DemolishTimeLeft());
    case Work::Construction:
        return Math::FloorToInt(_building->ConstructionTimeLeft());
    case Work::Upgrade:
        return Math::FloorToInt(_building->UpgradeTimeLeft());
    case Work::None:
        break;
    }
    return 0;
}

} // namespace MTR
