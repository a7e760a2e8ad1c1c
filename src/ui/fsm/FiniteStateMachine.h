#pragma once

#include "engine/base/TypeName.h"
#include "ui/fsm/State.h"

#include <map>

namespace MTR {

/// Keeps exactly one screen current. Its states are the `State` components on and below its object, known by their
/// class names. A switch is synchronous, and a state may switch again from inside its `Enter`. Failures are logged
/// and change nothing.
class FiniteStateMachine : public Component {
public:
    /// Registers and initialises the states, and enters the start state.
    void OnFirstFrame() override;
    void Reset() { OnFirstFrame(); }

    void SwitchState(const std::string& newStateName);
    /// To the registered state of the same class.
    void SwitchState(State* state);

    /// The state if it is current afterwards, also when it already was.
    template <class T>
    T* SwitchState() {
        SwitchState(NameOf<T>());
        return IsCurrentState<T>() ? static_cast<T*>(CurrentState.Get()) : nullptr;
    }

    /// Null, with a logged error, when it is not registered.
    State* GetState(const std::string& stateName) const;

    template <class T>
    T* GetState() const {
        return static_cast<T*>(GetState(NameOf<T>()));
    }

    /// Null when it is not registered.
    State* FindState(const std::string& stateName) const;

    /// Exactly that class, not a subclass.
    template <class T>
    bool IsCurrentState() const {
        if (!CurrentState)
            return false;
        const State& current = *CurrentState.Get();
        return typeid(current) == typeid(T);
    }
    bool IsCurrentState(const State* state) const { return CurrentState == state; }

    template <class T>
    static std::string NameOf() {
        return ClassName(typeid(T));
    }

    Ref<State> StartState;
    /// Null until the first switch.
    Ref<State> CurrentState;

private:
    void addState(State& state);

    std::map<std::string, Ref<State>> _states;
};

} // namespace MTR
