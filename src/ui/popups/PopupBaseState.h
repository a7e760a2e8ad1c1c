#pragma once

#include "ui/fsm/State.h"
#include "ui/popups/PopupBaseView.h"

namespace MTR {

/// A popup. It stacks on the state that it was opened from, stays open under popups opened from it, closes once, and
/// goes back to where it came from.
class PopupBaseState : public State {
public:
    using State::Enter;
    using State::Leave;

    /// Does nothing more when a popup above has closed back to this one.
    void Enter(State* oldState) override;
    /// Closes the view only when going back.
    void Leave(State* newState) override;
    void OnUpdate() override;
    bool FinishLeaving(State& requested) override;

    /// The Escape key, which a popup kept up to be read ignores.
    virtual void DismissPopup();
    /// Goes back, after the closing animation unless `synchronous`, and then calls `callback`. A second close is
    /// ignored with its callback. A popup that is covered goes back when it is uncovered.
    virtual void ClosePopup(Action<> callback = {}, bool animate = true, bool synchronous = false);
    /// For a callback that leaves the HUD again: no waiting popup opens before it has run.
    void CloseHoldingQueue(Action<> callback);
    /// Completes now a close that is waiting for its animation.
    void FinishClose();

    /// From the moment a close starts until it is opened again.
    bool Closed() const { return closed; }
    PopupBaseView* PopupView() const;

protected:
    Ref<State> previousState;
    Ref<State> nextState;
    bool closed = true;

private:
    struct PendingClose {
        Action<> callback;
        /// The close was the player's doing, and so is what its callback asks for.
        bool answersThePlayer = false;
        bool holdsQueue = false;
        RoutineHandle wait;
    };

    Routine FinishAfterAnimation();

    std::optional<PendingClose> pendingClose;
};

} // namespace MTR
