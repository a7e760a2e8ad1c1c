/*
 * Takes a popup through opening, covering and closing. `ClosePopup` records the close and starts
 * the animation; `FinishClose` switches back to the previous state and then runs the callback,
 * once the wait ends or something completes it sooner. A set `previousState` marks the popup as
 * open, and `closed` lets one close through per opening.
 */
#include "ui/popups/PopupBaseState.h"

#include "engine/input/Input.h"
#include "ui/popups/PopupManager.h"

#include <utility>

namespace MTR {

void PopupBaseState::Enter(State* oldState) {
    // Already open, so a popup above has closed; a close asked for while covered is completed now.
    if (previousState)
        return FinishClose();
    closed = false;
    previousState = oldState;
    ++PopupBaseView::PopupCount();
    PopupView()->AnimateIn();
    State::Enter(oldState);
}

void PopupBaseState::Leave(State* newState) {
    if (!nextState)
        nextState = newState;
    // Going anywhere else only covers the popup, so it stays counted and remembers its way back.
    if (newState != previousState)
        return;
    closed = true;
    previousState = nullptr;
    nextState = nullptr;
    --PopupBaseView::PopupCount();
    State::Leave(newState);
}

void PopupBaseState::OnUpdate() {
    // An Escape that comes with a popup that came up by itself was meant for what lay there before.
    const PopupBaseView* view = PopupView();
    if (Input::GetKeyDown(Key::Escape) && !(view && view->KeptUpToBeRead()))
        DismissPopup();
}

void PopupBaseState::DismissPopup() {
    ClosePopup();
}

void PopupBaseState::ClosePopup(Action<> callback, bool animate, bool synchronous) {
    if (std::exchange(closed, true))
        return;
    // Whether the player is being answered is noted now, as the callback may run only after the
    // animation.
    pendingClose = PendingClose{std::move(callback), PopupManager::AnswersThePlayerNow()};
    if (animate)
        PopupView()->AnimateOut();
    else
        View->Close();

    if (synchronous)
        FinishClose();
    else
        pendingClose->wait = StartRoutine(FinishAfterAnimation());
}

void PopupBaseState::CloseHoldingQueue(Action<> callback) {
    // Without this, the flag below would land on an earlier close or on none.
    if (closed)
        return;
    ClosePopup(std::move(callback));
    pendingClose->holdsQueue = true;
}

Routine PopupBaseState::FinishAfterAnimation() {
    co_yield WaitForSeconds(PopupView()->LongestTween());
    FinishClose();
}

void PopupBaseState::FinishClose() {
    if (!pendingClose || !fsm()->IsCurrentState(this))
        return;
    // Taken out before going back, so a nested call finds nothing to finish and the callback runs
    // once.
    const PendingClose close = *std::exchange(pendingClose, std::nullopt);
    StopRoutine(close.wait);

    const auto goBack = [&] {
        fsm()->SwitchState(previousState);
        if (close.answersThePlayer)
            PopupManager::AsAnswer([&] { close.callback(); });
        else
            close.callback();
    };
    if (close.holdsQueue)
        PopupManager::BeforeWaitingPopups(goBack);
    else
        goBack();
}

bool PopupBaseState::FinishLeaving(State& requested) {
    if (!pendingClose)
        return false;
    // Finishing the close already leads to the requested state; for any other, the popup goes back
    // first and the result is false.
    if (&requested == previousState) {
        FinishClose();
        return true;
    }
    // The HUD is only passed through here, so a popup opened from the queue would be left behind.
    const PopupManager::QueueHold hold;
    FinishClose();
    return false;
}

PopupBaseView* PopupBaseState::PopupView() const {
    return dynamic_cast<PopupBaseView*>(View.Get());
}

} // namespace MTR
