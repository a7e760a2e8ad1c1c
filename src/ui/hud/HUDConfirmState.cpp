/*
 * Resets the confirm bar on entry, runs the handlers behind its buttons and returns to the HUD
 * when they report that the action is over.
 */
#include "ui/hud/HUDConfirmState.h"

#include "ui/fsm/FiniteStateMachine.h"
#include "ui/hud/HUDConfirmView.h"
#include "ui/hud/HUDState.h"

namespace MTR {

bool HUDConfirmState::ButtonEvent::operator()() const {
    // Handlers unsubscribe as they finish.
    const std::vector<ButtonClickHandler> snapshot = handlers;
    bool finished = true;
    // Each answer overwrites the one before: true followed by false keeps the bar open.
    for (const ButtonClickHandler& handler : snapshot)
        finished = handler();
    return finished;
}

void HUDConfirmState::Enter(State* oldState) {
    State::Enter(oldState);
    ViewAs<HUDConfirmView>().SetFlipButtonVisible(false);
    ViewAs<HUDConfirmView>().HideHint();
}

void HUDConfirmState::Leave(State* newState, bool closeView) {
    State::Leave(newState, closeView);
    OKEvent.Clear();
    CancelEvent.Clear();
    FlipEvent.Clear();
}

void HUDConfirmState::ShowFlipButton() {
    ViewAs<HUDConfirmView>().SetFlipButtonVisible(true);
}

void HUDConfirmState::SetHintText(const std::string& text) {
    ViewAs<HUDConfirmView>().SetHintText(text);
}

// Flip comes through here too, so its handler has to answer false for the bar to stay.
void HUDConfirmState::Raise(const ButtonEvent& event) {
    if (event())
        fsm()->SwitchState<HUDState>();
}

} // namespace MTR
