#pragma once

#include "core/Namespaces.h"
#include "engine/base/Decimal.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/LabelWidget.h"
#include "ui/layout/UIToggleImages.h"

#include <variant>

namespace MTR {

class MTR2StoreProduct;
class MTRBuilding;

/// One card of the shop's list. Its own object carries the background.
class ShopItem : public Component {
public:
    /// A free-form item. An empty text hides its part.
    struct ShopItemInfo {
        std::string Title;
        std::string Icon;
        std::string Price;
        Vantor::Action<> Action;
    };

    using Product = std::shared_ptr<MTR2StoreProduct>;
    /// A building is a template's specimen.
    using Listed = std::variant<std::monostate, Ref<MTRBuilding>, Product, ShopItemInfo>;

    void OnCreate() override;

    /// A package's discount is measured against the others in `allSourceItems`.
    void Init(Listed item, Action<ShopItem&> clickCallback, const std::vector<Listed>& allSourceItems);
    void OnClicked() { onClick(*this); }
    void EnlargeIcon();

    Ref<LabelWidget> Title, Price;
    /// A building's picture, and any other.
    Ref<SpriteWidget> Icon2D, Icon;
    /// Gold, or cash when toggled.
    Ref<UIToggleImages> CashGoldToggle;
    Ref<SpriteWidget> TitleBand, Lock, IsNewBanner, DiscountSprite, SaleBanner, StrikeSprite;
    Ref<LabelWidget> DiscountLabel, OldPriceLabel;
    /// The price, and the whole card.
    Ref<ButtonWidget> Button, ImgButton;
    Listed Item;

private:
    void InitWithNull();
    void InitWithBuilding(MTRBuilding& building);
    void InitWithStoreProduct(const MTR2StoreProduct& product, const std::vector<Listed>& allSourceItems);
    void InitWithInfo(const ShopItemInfo& info);

    void ShowCard(bool unlocked);
    void ShowIcon(const std::string& spriteName);
    void ShowDiscount(const MTR2StoreProduct& product, const std::vector<Listed>& allSourceItems);
    void ShowOldAmount(Decimal amount);

    Action<ShopItem&> onClick;
    Rect originalIconArea;
};

/// One column of the list.
class ShopItems : public Component {
public:
    /// One for each row.
    std::vector<Ref<ShopItem>> items;
};

} // namespace MTR
