/*
 * Keeps the in-state flag in step with entering and leaving, passes both on to the view only when
 * asked, and lets frame updates through only while the flag is set.
 */
#include "ui/fsm/State.h"

#include "ui/fsm/FiniteStateMachine.h"

namespace MTR {

void State::Init() {
    View->Init();
}

void State::Enter(State* oldState, bool openView) {
    _isInState = true;
    if (openView)
        View->Open(oldState);
}

void State::Leave(State* newState, bool closeView) {
    _isInState = false;
    if (closeView)
        View->Close(newState);
}

void State::OnFrame() {
    if (_isInState)
        OnUpdate();
}

void State::SetFsm(FiniteStateMachine* machine) {
    _fsm = machine;
}

} // namespace MTR
