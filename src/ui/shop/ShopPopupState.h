#pragma once

#include "ui/popups/PopupBaseState.h"
#include "ui/shop/ShopType.h"

namespace MTR {

/// The shop's first page, with a button for each category.
class ShopPopupState : public PopupBaseState {
public:
    using PopupBaseState::Enter;

    void Enter(State* oldState) override;
    /// The list opens on top of this page.
    void OpenShop(ShopType forType);
};

} // namespace MTR
