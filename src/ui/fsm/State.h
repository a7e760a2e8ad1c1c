#pragma once

#include "core/Namespaces.h"
#include "ui/fsm/GUIView.h"

namespace MTR {

class FiniteStateMachine;

/// One screen of the game: the HUD, the confirm bar or a popup. It opens and closes its view.
class State : public Component {
public:
    virtual bool IsHUDState() const { return false; }
    virtual void Init();

    /// The machine calls the forms with one argument. Override those to decide whether to enter or leave at all, and
    /// the others to decide about the view. `oldState` is null at the first switch.
    virtual void Enter(State* oldState, bool openView);
    virtual void Enter(State* oldState) { Enter(oldState, true); }
    virtual void Leave(State* newState, bool closeView);
    virtual void Leave(State* newState) { Leave(newState, true); }
    /// Each frame while it is current.
    virtual void OnUpdate() {}

    /// Asked of the current state before a switch. One that is already on its way out completes that first, and
    /// answers true if doing so was the switch to `requested`.
    virtual bool FinishLeaving(State& /*requested*/) { return false; }

    void OnFrame() override;

    /// Null until the machine's first frame.
    const Ref<FiniteStateMachine>& fsm() const { return _fsm; }
    void SetFsm(FiniteStateMachine* machine);

    Ref<GUIView> View;

protected:
    template <class T>
    T& ViewAs() const {
        return dynamic_cast<T&>(*View);
    }

    bool _isInState = false;

private:
    Ref<FiniteStateMachine> _fsm;
};

} // namespace MTR
