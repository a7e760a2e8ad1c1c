#pragma once

#include "city/buildings/MTRBuilding.h"
#include "city/state/MTRGameState.h"
#include "support/drive/GameTest.h"
#include "ui/popups/PopupBaseView.h"
#include "ui/popups/PopupManager.h"

namespace Testing {

/// The real game on a new island, in English, with the tutorial over and nothing open.
class ScreenTest : public GameTest {
protected:
    void SetUp() override;

    static MTR::PopupManager& Popups() { return *MTR::PopupManager::Instance(); }
    static MTR::MTRGameState& City() { return *MTR::MTRGameState::Instance(); }
    /// The class of the current screen.
    static std::string Current();
    static Vantor::Decimal Owned(const char* currency) { return City().Balance().GetValue(currency); }

    /// Lets a popup finish opening or closing, and one that then came up by itself start taking taps.
    void Settle() { game->Wait(MTR::PopupBaseView::ByItselfSeconds + 0.35); }
    void Tap(const std::string& nameOrPath);
    /// Closes whatever is open or waiting.
    void DismissPopups();

    template <class T>
    T& Open() {
        Popups().RequestFirstPopup<T>();
        Settle();
        return *Popups().fsm->GetState<T>();
    }

    /// Free of charge, and still under construction.
    MTR::MTRBuilding& Place(const std::string& templateName);
};

} // namespace Testing
