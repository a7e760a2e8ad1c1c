#pragma once

#include "online/promo/OrvaneGames.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// The large picture of one other game. It opens by itself: at most once an hour, not in the island's first minute,
/// and not for a beginner.
class PromoPopupState : public PopupBaseState {
public:
    using PopupBaseState::Enter;

    void Init() override;
    void Enter(State* oldState, bool openView) override;
    /// Also fetches the next promotion.
    void ClosePopup(Action<> callback = {}, bool animate = true, bool synchronous = false) override;
    void OnRemoved() override;

    bool IsPreloaded() const { return game != nullptr; }
    void PreloadPromo();
    void TryShowPromoPopup();
    void OpenPromoInStore();

    Ref<OrvaneGames> qrGames;

private:
    std::shared_ptr<OrvaneGame> game;
    double sceneStartTime = 0;
};

} // namespace MTR
