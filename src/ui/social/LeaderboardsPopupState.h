#pragma once

#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// The global and the country ranking as they were last fetched, with the player's own scores brought up to date.
class LeaderboardsPopupState : public PopupBaseState {
public:
    using PopupBaseState::Enter;

    /// Always on the global board.
    void Enter(State* oldState) override;

    void SwitchToGlobal();
    void SwitchToCountry();
    void OpenLoginPopup();
};

} // namespace MTR
