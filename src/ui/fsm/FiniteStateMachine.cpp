/*
 * Finds states by class name and moves from one to the next. The SwitchState forms end in the one
 * that takes a name, so its checks and its order of leaving and entering hold for all of them.
 */
#include "ui/fsm/FiniteStateMachine.h"

namespace MTR {

void FiniteStateMachine::OnFirstFrame() {
    if (!StartState)
        return Log::Error("Please enter the StartState in the inspector.");
    _states.clear();
    for (State* state : Object().GetComponentsInChildren<State>()) {
        addState(*state);
        // Runs while later states are still unregistered, so an Init cannot count on finding them
        // here.
        state->Init();
    }
    SwitchState(StartState);
}

void FiniteStateMachine::addState(State& state) {
    // The first state of a class keeps the name; a second one does not replace it.
    if (!_states.emplace(ClassName(typeid(state)), state).second)
        return;
    state.SetFsm(this);
    state.SetEnabled(false);
}

void FiniteStateMachine::SwitchState(const std::string& newStateName) {
    if (newStateName.empty())
        return Log::Error("FiniteStateMachine.SwitchState() new state name not valid");
    State* newState = GetState(newStateName);
    // When FinishLeaving returns true, this call goes no further. It is asked even if the target
    // is already current.
    if (!newState || (CurrentState && CurrentState->FinishLeaving(*newState)))
        return;
    if (CurrentState == newState)
        return Log::Info("FSM is already in state " + newStateName + " and cannot switch.");

    State* oldState = CurrentState;
    if (oldState) {
        oldState->Leave(newState);
        oldState->SetEnabled(false);
    }
    // Set between Leave and Enter: Leave still sees the old state as current, and a switch from
    // inside Enter leaves the new one properly. Nothing should follow Enter, as another state may
    // be current by then.
    CurrentState = newState;
    newState->SetEnabled(true);
    newState->Enter(oldState);
}

void FiniteStateMachine::SwitchState(State* state) {
    if (!state)
        return Log::Error("Cannot switch to a null state.");
    SwitchState(ClassName(typeid(*state)));
}

State* FiniteStateMachine::GetState(const std::string& stateName) const {
    State* state = FindState(stateName);
    if (!state)
        Log::Error("Requested state " + stateName + " does not exist.");
    return state;
}

State* FiniteStateMachine::FindState(const std::string& stateName) const {
    const auto found = _states.find(stateName);
    return found == _states.end() ? nullptr : found->second.Get();
}

} // namespace MTR
