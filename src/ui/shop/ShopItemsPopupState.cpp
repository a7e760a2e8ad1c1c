/*
 * Fills a two-row scrolling list with the items of one shop category and acts on a tap.
 * `EnterShopType` picks the items, and `PopulateWith` sets the loading label at once but leaves
 * the rest to the next frame. There `_sourceItems` is replaced and the recycler view is given
 * `BindShopItem` to fill its columns from it. An item is a variant of building, store product or
 * info entry, and `OnClick` branches on which one it holds. `lastShopType` ties the list to the
 * scroll position that the view stores for each category.
 */
#include "ui/shop/ShopItemsPopupState.h"

#include "city/buildings/MTRCommercialBuilding.h"
#include "city/buildings/MTRCommunityBuilding.h"
#include "city/buildings/MTRDecoration.h"
#include "city/buildings/MTRPowerBuilding.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "city/economy/CurrencyNames.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "core/economy/Formatter.h"
#include "core/scheduling/ActionInvoker.h"
#include "engine/base/Format.h"
#include "life/sales/MTRSaleManager.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/Trackers.h"
#include "services/store/MTR2StoreProduct.h"
#include "services/store/MTRStoreManager.h"
#include "ui/fsm/FiniteStateMachine.h"
#include "ui/language/MTRUtilities.h"
#include "ui/shop/BuyBuildingPopupState.h"
#include "ui/shop/ShopItemsPopupView.h"

namespace MTR {
namespace {

using Items = std::vector<ShopItem::Listed>;

/// In the order of `ShopType`.
constexpr const char* TitleKeys[] = {"shop_currencies",  "shop_residential", "shop_commercial", "shop_community",
                                     "shop_decorations", "shop_expansions",  "custom_list"};

/// Locked buildings stay, unless no level unlocks them.
template <class Kind>
Items FilterBuildings(const std::vector<Ref<Kind>>& buildings) {
    // The highest level there is equals the number of levels: with 50 of them, a building for
    // level 50 stays and one for level 51 is dropped.
    const int lastLevel = int(MTRGameState::Instance()->Levels.size());
    Items items;
    for (MTRBuilding* building : buildings)
        if (building->unlockLevel <= lastLevel && building->IsBuildable())
            items.emplace_back(Ref<MTRBuilding>(building));
    return items;
}

Items Packages() {
    // No store is connected, so there are none to start from.
    std::vector<ShopItem::Product> products = ShopItemsPopupState::FilterProducts({});
    // Stable, so packages that compare equal keep the order they came in.
    std::ranges::stable_sort(products, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    return {products.begin(), products.end()};
}

Items ItemsOf(ShopType category) {
    const MTRGameStats& catalogue = *MTRGameStats::Instance();
    switch (category) {
    case ShopType::shop_residential:
        return FilterBuildings(catalogue.ResidentialBuildings());
    case ShopType::shop_commercial:
        return FilterBuildings(catalogue.CommercialBuildings());
    case ShopType::shop_community:
        return FilterBuildings(catalogue.CommunityBuildings());
    case ShopType::shop_decorations:
        return FilterBuildings(catalogue.DecorationBuildings());
    case ShopType::shop_expansions:
        return FilterBuildings(catalogue.PowerBuildings());
    // Only `shop_currencies` gets here, because `EnterShopType` handles `custom_list` itself.
    default:
        return Packages();
    }
}

std::string TextOf(const ShopItem::Listed& item) {
    if (const auto* building = std::get_if<Ref<MTRBuilding>>(&item))
        return (*building)->ToString();
    if (const auto* product = std::get_if<ShopItem::Product>(&item))
        return (*product)->ToString();
    const auto* info = std::get_if<ShopItem::ShopItemInfo>(&item);
    return info ? info->Title : "null";
}

// Gold is tested first, so a package with both currencies is tracked as gold. One at store
// position 3 gives "Gold package #3".
void BuyPackage(const ShopItem::Product& product) {
    const char* label = MTRUtilities::HasGold(product->Currencies())   ? "Gold package #{0}"
                        : MTRUtilities::HasCash(product->Currencies()) ? "Cash package #{0}"
                                                                       : "";
    Trackers::Instance().Track(TimedClick("Purchase option", Format(label, product->StorePosition())));
    MTRStoreManager::Instance()->PurchaseHandler().InitiatePurchase(product);
}

} // namespace

void ShopItemsPopupState::Enter(State* oldState) {
    Trackers::Instance().Track(ScreenView("Currency menu"));
    // `Leave` removes this again. If it were added after the base call, a `Leave` from inside that
    // call would find nothing to remove, and the handler would stay behind.
    MTRGameState::Instance()->ValueChanged.Add(this, &ShopItemsPopupState::OnValueChanged);
    // Last, because it may leave again at once.
    PopupBaseState::Enter(oldState);
}

void ShopItemsPopupState::Leave(State* newState) {
    // First, while the list can still be measured.
    ShopView().SaveScrollPosition(lastShopType);
    PopupBaseState::Leave(newState);
    MTRGameState::Instance()->ValueChanged.Remove(this, &ShopItemsPopupState::OnValueChanged);
}

// The type is stored first, because the fill on the next frame reads it to restore the scroll
// position. A custom list that is given but empty still replaces the old one and shows the loading
// label.
void ShopItemsPopupState::EnterShopType(ShopType shopType, const std::optional<Buildings>& items) {
    lastShopType = shopType;
    if (shopType != ShopType::custom_list)
        PopulateWith(ItemsOf(shopType));
    else if (items)
        PopulateWith(FilterBuildings(*items));
    // The enum value is the index, so a new category needs its title key at the same place in
    // `TitleKeys`.
    SetCustomTitle(TitleKeys[int(shopType)]);
}

// Writes the balance as well, since `Enter` only subscribes to later changes.
void ShopItemsPopupState::SetCustomTitle(const std::string& titleKey) {
    ShopView().SetContent(titleKey);
    ShowBalance();
}

// The handler hears of other keys too. The amounts are read afresh from the game state, not from
// the values passed in.
void ShopItemsPopupState::OnValueChanged(const std::string& key, const StoredValue&, const StoredValue&) {
    if (key == MTRGameState::BalanceKey)
        ShowBalance();
}

void ShopItemsPopupState::ShowBalance() {
    const Currencies balance = MTRGameState::Instance()->Balance();
    ShopView().SetCurrency(Formatter::Instance().GameCurrency(balance.GetValue(CurrencyNames::Cash), 0),
                           Formatter::Instance().GameCurrency(balance.GetValue(CurrencyNames::Gold), 0));
}

// A package stays when its sale flag matches the sale state of each currency it holds. With a sale
// on cash only, sale packages of cash and regular packages of gold stay. One holding both
// currencies fails one of the two tests then, whatever its flag, and one holding neither always
// stays.
std::vector<ShopItem::Product> ShopItemsPopupState::FilterProducts(std::vector<ShopItem::Product> products) {
    std::erase_if(products, [](const ShopItem::Product& product) {
        const Sale& sale = MTRSaleManager::Instance()->CurrentSale();
        return (MTRUtilities::HasCash(product->Currencies()) && product->IsSale() != sale.Cash()) ||
               (MTRUtilities::HasGold(product->Currencies()) && product->IsSale() != sale.Gold());
    });
    return products;
}

void ShopItemsPopupState::PopulateWith(Items items) {
    ShopItemsPopupView& view = ShopView();
    view.RecyclerView->Reset();
    if (items.empty())
        view.ShowLoading();
    else
        view.HideLoading();

    // The closure owns the items until the next frame. `_sourceItems` keeps the old list until
    // then, and has to be replaced before `NumberOfItems` is used for the column count.
    const auto fill = [this, &view, items = std::move(items)] {
        view.WillUpdateScrollviewContent();
        _sourceItems = items;
        // Rounds up, so that a last, half-filled column counts: 5 items in 2 rows give (5 + 1) / 2
        // = 3 columns, and no items give 0.
        view.RecyclerView->Initialize((NumberOfItems() + NumberOfRows() - 1) / NumberOfRows(),
                                      {this, &ShopItemsPopupState::BindShopItem});
        // After the reset and the new columns, as either could otherwise undo the restored
        // position.
        view.RestoreScrollPosition(lastShopType);
    };
    ActionInvoker::InvokeNextFrame(*this, {&view, fill});
}

// Items run down each column before going on to the next: column 2 holds items 4 and 5. With only
// 5 items its second cell is hidden.
void ShopItemsPopupState::BindShopItem(SceneObject& column, int colIndex) {
    const int first = colIndex * NumberOfRows();
    for (int row = 0; row < NumberOfRows(); ++row) {
        ShopItem& cell = *column.GetComponent<ShopItems>()->items[row];
        const bool filled = first + row < NumberOfItems();
        // Set both ways, because a column object may have been bound to another index before, with
        // a cell hidden.
        cell.Object().SetActive(filled);
        if (!filled)
            continue;
        const ShopItem::Listed& item = _sourceItems[first + row];
        // The number is the row within the column, not the item's place in the list.
        cell.Object().name = Format("{0:000}. ", row) + TextOf(item);
        cell.Init(item, {this, &ShopItemsPopupState::OnClick}, _sourceItems);
    }
    // The column count leaves no column without an item, so binding one hides the label. Only an
    // index past the end would show it.
    ShopView().LoadingLabel->SetActive(first >= NumberOfItems());
}

void ShopItemsPopupState::OnClick(ShopItem& cell) {
    if (const auto* building = std::get_if<Ref<MTRBuilding>>(&cell.Item)) {
        // Set before the switch, so that the next state finds its building when it is entered.
        BuyBuildingPopupState::BuildingToBuy() = *building;
        fsm()->SwitchState<BuyBuildingPopupState>();
    } else if (const auto* product = std::get_if<ShopItem::Product>(&cell.Item)) {
        BuyPackage(*product);
    } else if (const auto* info = std::get_if<ShopItem::ShopItemInfo>(&cell.Item)) {
        info->Action();
    }
}

ShopItemsPopupView& ShopItemsPopupState::ShopView() const {
    return ViewAs<ShopItemsPopupView>();
}

} // namespace MTR
