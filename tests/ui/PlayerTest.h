#pragma once

#include "city/state/MTRGameState.h"
#include "support/drive/GameTest.h"
#include "ui/popups/PopupManager.h"

namespace Testing {

/// The whole game, with the moves that a player keeps making on its screens.
class PlayerTest : public GameTest {
protected:
    /// A new city, in English and without the tutorial.
    void StartPlaying();
    void ChooseEnglish();

    /// Taps, and lets whatever opens or closes finish doing so.
    void Tap(const std::string& nameOrPath);
    /// Closes the messages that have come up, and tells how many there were.
    int CloseMessages();
    /// The shop's card for that building; null unless the list has it at hand.
    static Vantor::SceneObject* CardOf(const std::string& building);
    /// From the HUD to the popup with the Build button.
    void Choose(const std::string& category, const std::string& building);

    static MTR::MTRGameState& City() { return *MTR::MTRGameState::Instance(); }
    static void SetMoney(Vantor::Decimal cash, Vantor::Decimal gold);
    static Vantor::Decimal Cash() { return City().Balance().GetValue("Cash"); }
    static Vantor::Decimal Gold() { return City().Balance().GetValue("Gold"); }

    template <class State>
    static bool IsOn() {
        return MTR::PopupManager::Instance()->fsm->IsCurrentState<State>();
    }

    template <class T>
    static T& Part(const std::string& path) {
        const Vantor::Ref<Vantor::SceneObject> object = Vantor::SceneObject::Find(path);
        return *Vantor::Ref<T>(object->GetComponentInChildren<T>());
    }
};

} // namespace Testing
