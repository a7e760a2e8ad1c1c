/*
 * Assembles the interface within a single stage build: the root with the popup manager, the
 * screens, the busy overlay and lastly the state machine. Which screens there are is up to the
 * function passed in.
 */
#include "app/screens/Gui.h"

#include "app/screens/Screens.h"
#include "engine/scene/Stage.h"
#include "ui/popups/PopupManager.h"

namespace MTR {

void Gui::Build() {
    Build([](Gui& gui) {
        Screens::AddHud(gui);
        Screens::AddShopPopups(gui);
        Screens::AddCurrencyPopups(gui);
        Screens::AddMessagePopups(gui);
        Screens::AddBuildingPopup(gui);
        Screens::AddProgressPopups(gui);
        Screens::AddAchievementPopups(gui);
        Screens::AddSettingsPopups(gui);
        Screens::AddSocialPopups(gui);
        Screens::AddLeaderboardsPopup(gui);
        Screens::AddPromoPopups(gui);
    });
}

void Gui::Build(const std::function<void(Gui&)>& addScreens) {
    Stage::Build([&] {
        // Only a helper during the layout: the scene objects stay, but a screen must not keep a
        // reference to it.
        Gui gui;
        auto& popups = gui.root.AddComponent<PopupManager>();
        addScreens(gui);
        popups.overlay = Kit::BusyOverlay(gui.root);
        // Last, so that every view and state has had its first frame when the machine closes and enters them.
        popups.fsm = gui.states.AddComponent<FiniteStateMachine>();
        // Read only after the screens are added, because the HUD sets it.
        popups.fsm->StartState = gui.startState;
    });
}

// The root must be declared before the states, since members are initialised in that order and the
// states are its child.
Gui::Gui() : root(Kit::Root("GUI")), states(root.CreateChild("FSM")) {}

} // namespace MTR
