#pragma once

#include "app/screens/Kit.h"
#include "ui/fsm/State.h"

namespace MTR {

/// The island's interface while it is being laid out: "/GUI" with a layer for each screen, and "/GUI/FSM" with their
/// states.
class Gui {
public:
    /// The HUD's layers lie below this. Open popups rise from it.
    static constexpr int PopupDepth = 50;
    /// Above the HUD and the confirm bar, and below every popup: a band read in passing must not hide what the player
    /// opened.
    static constexpr int NoticeDepth = PopupDepth - 10;

    /// With every screen of the game. Call it last in the island scene's build: the screens read the city at their
    /// first frame.
    static void Build();

    /// The same with only the screens that `addScreens` adds.
    static void Build(const std::function<void(Gui&)>& addScreens);

    /// The view goes on a new layer "/GUI/<name>", and the state on "/GUI/FSM/<name>State".
    template <class StateType, class ViewType>
    std::pair<StateType&, ViewType&> AddScreen(const std::string& name, int depth) {
        auto& view = Kit::Layer(root, name, depth).Object().AddComponent<ViewType>();
        auto& state = states.CreateChild(name + "State").AddComponent<StateType>();
        view.State = state;
        state.View = view;
        return {state, view};
    }

    SceneObject& root;
    /// For the HUD to set.
    Ref<State> startState;

private:
    Gui();

    SceneObject& states;
};

} // namespace MTR
