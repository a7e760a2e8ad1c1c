#pragma once

#include "ui/popups/PopupBaseState.h"
#include "ui/shop/ShopItem.h"
#include "ui/shop/ShopType.h"

namespace KestrelEngine {
class StoredValue;
}

namespace MTR {

class ShopItemsPopupView;

/// The scrolling list of one category's items.
class ShopItemsPopupState : public PopupBaseState {
public:
    using PopupBaseState::Enter;
    using PopupBaseState::Leave;
    using Buildings = std::vector<Ref<MTRBuilding>>;

    static constexpr int NumberOfRows() { return 2; }

    void Enter(State* oldState) override;
    void Leave(State* newState) override;

    /// The list fills on the next frame. `items` are for `custom_list`, which without them keeps what it shows.
    void EnterShopType(ShopType shopType, const std::optional<Buildings>& items = {});
    void GoToBank() { EnterShopType(ShopType::shop_currencies); }
    void SetCustomTitle(const std::string& titleKey);

    int NumberOfItems() const { return int(_sourceItems.size()); }

    void OnValueChanged(const std::string& key, const StoredValue& oldValue, const StoredValue& newValue);
    void OnClick(ShopItem& cell);
    void BindShopItem(SceneObject& column, int colIndex);

    /// Leaves out the packages that belong to another state of the sale.
    static std::vector<ShopItem::Product> FilterProducts(std::vector<ShopItem::Product> products);

private:
    ShopItemsPopupView& ShopView() const;
    void PopulateWith(std::vector<ShopItem::Listed> items);
    void ShowBalance();

    std::vector<ShopItem::Listed> _sourceItems;
    ShopType lastShopType = ShopType::custom_list;
};

} // namespace MTR
