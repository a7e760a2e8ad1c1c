/*
 * Shows whether a sale is on and leads from the shop's first page into the list of a category.
 */
#include "ui/shop/ShopPopupState.h"

#include "life/sales/MTRSaleManager.h"
#include "ui/fsm/FiniteStateMachine.h"
#include "ui/shop/ShopItemsPopupState.h"
#include "ui/shop/ShopPopupView.h"

namespace MTR {

void ShopPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    // Without a sale manager the icon stays as it was.
    if (const MTRSaleManager* sales = MTRSaleManager::InstanceIfAvailable())
        ViewAs<ShopPopupView>().SaleIcon->SetEnabled(sales->CurrentSale().HasSale());
}

void ShopPopupState::OpenShop(ShopType forType) {
    // The category is set only once the switch has delivered the list's state.
    if (auto* list = fsm()->SwitchState<ShopItemsPopupState>())
        list->EnterShopType(forType);
}

} // namespace MTR
