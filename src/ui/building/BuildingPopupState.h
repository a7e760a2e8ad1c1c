#pragma once

#include "core/economy/Currencies.h"
#include "ui/popups/PopupBaseState.h"

namespace KestrelEngine {
class IsometricIsland;
}

namespace MTR {

class Harborview;
class MTRAchievementManager;
class MTRBuilding;

/// The popup of one placed building: what it does, and upgrading, moving, demolishing or speeding it up.
class BuildingPopupState : public PopupBaseState {
public:
    using PopupBaseState::Leave;

    void Init() override;
    void Leave(State* newState) override;

    MTRBuilding* Building() const { return _building; }
    /// Fills the popup, and keeps it up to date while it is current.
    void SetBuilding(MTRBuilding* building);
    MTRAchievementManager* AchievementManager();

    void DestroyBuilding();
    void RelocateBuilding();
    /// Also activates.
    void UpgradeBuilding();

    /// Work that has ended by the time of payment costs nothing.
    void SpeedUp(const Currencies& costs, bool enableGoldAsAlternativeForCash);
    void SpeedupGold() { SpeedUp(CalcSpeedUpGoldCosts(), true); }
    void SpeedupCash() { SpeedUp(CalcSpeedUpCashCosts(), false); }
    void SpeedupVideo();
    void OnVideoWatched(bool fullwatch, const std::string& reward);
    void OnVideoFailed();

    Currencies CalcSpeedUpGoldCosts() const;
    Currencies CalcSpeedUpCashCosts() const;
    int GetSecondsLeft() const;

private:
    Routine UpdateBuildingInfoRoutine();
    void PayToFinish(const Ref<MTRBuilding>& building, const Currencies& costs, bool enableGoldAsAlternativeForCash);
    void CloseIfShowing(const MTRBuilding* building);
    void StopWaitingForVideo();

    Ref<MTRAchievementManager> _achievementManager;
    Ref<MTRBuilding> _building;
    /// The popup may show another one by the time the video ends.
    Ref<MTRBuilding> videoBuilding;
    Ref<Harborview> island;
    Ref<IsometricIsland> isoIsland;
    RoutineHandle refresh;
};

} // namespace MTR
