#pragma once

#include "ui/popups/PopupBaseState.h"

namespace MTR {

class Harborview;
class MTRBuilding;

/// Describes a building of the shop. Its price is paid later, when it is placed.
class BuyBuildingPopupState : public PopupBaseState {
public:
    using PopupBaseState::Enter;

    /// A template's specimen; set it before switching here.
    static Ref<MTRBuilding>& BuildingToBuy();

    void Init() override;
    void Enter(State* oldState) override;

    void SetBuildingToBuy(MTRBuilding& building);
    /// Closes the shop and starts the placement. Waiting popups wait for its end.
    void BuyBuilding();

private:
    Ref<Harborview> island;
};

} // namespace MTR
