/*
 * Turns a tap on a category button into its `ShopType` and hands it to `ShopPopupState`, which
 * opens the list.
 */
#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "ui/shop/ShopPopupState.h"

namespace MTR {

class ShopPopupView : public PopupBaseView {
public:
    void OnCurrenciesClicked() { OpenShop(ShopType::shop_currencies); }
    void OnResidentialClicked() { OpenShop(ShopType::shop_residential); }
    void OnCommercialClicked() { OpenShop(ShopType::shop_commercial); }
    void OnCommunityClicked() { OpenShop(ShopType::shop_community); }
    void OnDecorationsClicked() { OpenShop(ShopType::shop_decorations); }
    void OnPowerClicked() { OpenShop(ShopType::shop_expansions); }

    // Switched on or off by `ShopPopupState::Enter`, so it does not follow a sale that changes
    // later.
    Ref<SpriteWidget> SaleIcon;

private:
    void OpenShop(ShopType type) { StateAs<ShopPopupState>().OpenShop(type); }
};

} // namespace MTR
