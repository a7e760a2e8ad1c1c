#pragma once

#include "ui/fsm/State.h"

namespace MTR {

/// The bar with OK, Cancel and Flip while something is placed, moved, drawn or demolished. The island still takes
/// touches, and popups wait. Whoever switches to it then fills it: every entry starts bare and without handlers.
///
///     bar->OKEvent.Add(this, &Harborview::FinishBuilding);
class HUDConfirmState : public State {
public:
    using State::Enter;
    using State::Leave;

    /// Answers true when the action is over and the HUD may come back.
    class ButtonClickHandler {
    public:
        template <class Owner>
        ButtonClickHandler(Owner* owner, bool (Owner::*method)())
            : identity(owner, method), call([owner, method] { return (owner->*method)(); }) {}

        /// True once its owner is gone.
        bool operator()() const { return !identity || call(); }
        bool operator==(const ButtonClickHandler& other) const { return identity == other.identity; }

    private:
        Action<> identity;
        std::function<bool()> call;
    };

    /// An event with an answer.
    class ButtonEvent {
    public:
        template <class Owner>
        void Add(Owner* owner, bool (Owner::*method)()) {
            handlers.emplace_back(owner, method);
        }
        template <class Owner>
        void Remove(Owner* owner, bool (Owner::*method)()) {
            std::erase(handlers, ButtonClickHandler(owner, method));
        }
        void Clear() { handlers.clear(); }

        /// Runs them all. The answer is the last one's, and true without any.
        bool operator()() const;

    private:
        std::vector<ButtonClickHandler> handlers;
    };

    bool IsHUDState() const override { return true; }
    void Enter(State* oldState) override;
    void Leave(State* newState, bool closeView) override;

    void ShowFlipButton();
    /// Already localized.
    void SetHintText(const std::string& text);

    void OKClicked() { Raise(OKEvent); }
    void CancelClicked() { Raise(CancelEvent); }
    void FlipClicked() { Raise(FlipEvent); }

    ButtonEvent OKEvent;
    ButtonEvent CancelEvent;
    ButtonEvent FlipEvent;

private:
    void Raise(const ButtonEvent& event);
};

} // namespace MTR
