#pragma once

#include "engine/widgets/LabelWidget.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

class Harborview;
class MTRGameState;

/// Sells a time warp of the whole city. The offer grows with the player's level.
class SpeedupPopupState : public PopupBaseState {
public:
    using PopupBaseState::Enter;

    void Init() override;
    void Enter(State* oldState) override;

    void Confirm();
    void Cancel() { ClosePopup(); }

private:
    std::string TimeText() const;
    void StartWarp();

    int cost = 0;
    int minutes = 0;
    Ref<MTRGameState> gameState;
    Ref<Harborview> island;
};

class SpeedupPopupView : public PopupBaseView {
public:
    void UpdateInfo(const std::string& cost, const std::string& time);
    void OnConfirmClicked();
    void OnCancelClicked() { StateAs<SpeedupPopupState>().Cancel(); }

    Ref<LabelWidget> CostLabel;
    Ref<LabelWidget> TimeLabel;
};

} // namespace MTR
