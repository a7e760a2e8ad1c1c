/*
 * Lays out the shop: the choice of category, the list of items, and the popups that confirm a
 * building or a piece of land. The item list scrolls sideways through columns of two cards, which
 * BuildColumn makes and RecyclingList reuses as the player scrolls. A card has every mark that
 * some kind of item needs, and its ShopItem component holds references to them. The views fill in
 * names, prices and amounts later, so many labels and pictures start empty.
 */
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "ui/shop/BuyBuildingPopupView.h"
#include "ui/shop/BuyExpansionPopupView.h"
#include "ui/shop/ShopItemsPopupState.h"
#include "ui/shop/ShopItemsPopupView.h"
#include "ui/shop/ShopPopupView.h"

namespace MTR::Screens {
namespace {

using namespace Kit;

// The columns, the title band and the title take their sizes from this. The pictures and marks
// have fixed places, so they must be checked by eye when it changes.
constexpr Vector2 CardSize{192, 238};
constexpr int CardGap = 6;

void AddCategories(Gui& gui) {
    using View = ShopPopupView;
    struct Category {
        const char* name;
        const char* icon;
        const char* key;
        void (View::*click)();
    };
    // The order decides the place in the window, and the last entry is also the one that receives
    // the sale mark.
    constexpr Category Categories[] = {
        {"ResidentialButton", "shop_residential", "shop_residential", &View::OnResidentialClicked},
        {"CommercialButton", "shop_commercial", "shop_commercial", &View::OnCommercialClicked},
        {"CommunityButton", "shop_community", "shop_community", &View::OnCommunityClicked},
        {"DecorationsButton", "shop_decorations", "shop_decorations", &View::OnDecorationsClicked},
        {"PowerButton", "shop_power", "shop_expansions", &View::OnPowerClicked},
        {"CurrenciesButton", "shop_currencies", "shop_currencies", &View::OnCurrenciesClicked},
    };
    constexpr int Columns = 3;

    const auto popup = Popup<ShopPopupState, View>(gui, "ShopPopup", {700, 484}, "shop");
    SceneObject* card = nullptr;
    for (int place = 0; const Category& category : Categories) {
        const int row = place / Columns;
        // Column and row come from the running number. Number 0 lands at (-208, 84), and number 4
        // is the middle one of the second row at (0, -104).
        const Vector2 at{float(place % Columns - 1) * 208, 84 - float(row) * 188};
        card = &ChoiceCard(popup.window, category.name, category.icon, category.key, at, {198, 182},
                           {&popup.view, category.click})
                    .Object();
        ++place;
    }
    // After the loop the pointer is still on the last card, the one for currencies, and the mark
    // goes there. A category added behind it would take the mark over.
    popup.view.SaleIcon = Picture(*card, "Sale", "sale", {66, 58}, {56, 56});
    // Hidden from the start, so the mark appears only when something switches it on.
    popup.view.SaleIcon->SetEnabled(false);
}

/// The marks that only a package of money has.
void AddPackageMarks(ShopItem& item) {
    SceneObject& card = item.Object();
    item.DiscountSprite = Picture(card, "Discount", "skin/burst", {62, -28}, {56, 56});
    item.DiscountLabel = Label(card, "DiscountLabel", Text::Outlined(15), {62, -28}, {46, 24});
    item.SaleBanner = Picture(card, "SaleBanner", "sale", {-64, 44}, {48, 48});
    // The label is snug, so its width depends on the amount, and the strike below cannot have a
    // fixed one.
    item.OldPriceLabel = SnugLabel(card, "OldAmount", Text::Note, {120, 22});
    item.OldPriceLabel->Object().SetLocalPosition({0, 56});
    // Lies at the same height as the old price and is 2 thick. It starts with no width, so it
    // stays invisible until it is given the length of the price.
    item.StrikeSprite = Picture(card, "Strike", "skin/white", {0, 56}, {0, 2});
    item.StrikeSprite->color = Color::Hex(0xd8372c);
}

// Builds one card with everything an item may need and returns its ShopItem. The order of the
// steps matters where one part sits on another: the title comes after its band, and the package
// marks come after the pictures they cover.
ShopItem& AddItemCard(SceneObject& column, Vector2 at) {
    constexpr Vector2 PictureBox{160, 118};
    constexpr Vector2 PictureAt{0, 6};
    constexpr Vector2 PriceSize{164, 46};
    ButtonWidget& button = Card(column, "Item", at, CardSize, {});
    SceneObject& card = button.Object();
    auto& item = card.AddComponent<ShopItem>();
    item.ImgButton = button;
    // The card and the price button below call the same handler, so a press on either counts as
    // choosing the item.
    button.Clicked.Add(&item, &ShopItem::OnClicked);
    // A locked card has a look of its own, in which the lock keeps its colour.
    button.greyWhenDisabled = false;

    // This picture and the next have the same place and size, so an item should show only one of
    // them.
    item.Icon2D = Picture(card, "Building", "", PictureAt, PictureBox);
    item.Icon = Picture(card, "Icon", "", PictureAt, PictureBox);
    item.Lock = Picture(card, "Lock", "lock", {58, -34}, {48, 48});
    // Two lines high: many names are longer than the card is wide.
    item.TitleBand = Picture(card, "TitleBand", "skin/white_rounded", {0, 92}, {CardSize.x - 16, 48});
    item.Title = Label(card, "Title", Text::Outlined(18, Colors::Navy), {0, 93}, {CardSize.x - 20, 46});
    item.IsNewBanner = Picture(card, "New", "skin/badge", {-58, 56}, {58, 30});
    Caption(item.IsNewBanner->Object(), "shop_new", Text::Outlined(14), {0, 1}, {46, 22});
    AddPackageMarks(item);

    SpriteWidget& skin = Picture(card, "Price", "skin/button_green", {0, -82}, PriceSize);
    item.Button = MakeButton(skin, {&item, &ShopItem::OnClicked});
    const PriceParts price = Price(skin.Object(), "Face", Text::Outlined(18), {0, 4}, PriceSize.x - 20);
    // Exchanges the sprites that the toggle shows in its two states, to suit the way ShopItem sets
    // it. Although price is const, its icon is a reference, so the swap changes the widget itself.
    std::swap(price.icon.normalSprite, price.icon.toggledSprite);
    item.CashGoldToggle = price.icon;
    item.Price = price.amount;
    return item;
}

// Makes a column of two cards, one above the other. A step is 238 + 6 = 244, so the cards sit at
// 122 and -122 and the column is 482 high, just enough to reach from the top of one to the bottom
// of the other.
void BuildColumn(SceneObject& column) {
    constexpr float Step = CardSize.y + CardGap;
    column.AddComponent<Widget>(Vector2{CardSize.x, CardSize.y + Step});
    // The upper card comes first, so items fill a column from the top down.
    column.AddComponent<ShopItems>().items = {AddItemCard(column, {0, Step / 2}), AddItemCard(column, {0, -Step / 2})};
}

void AddItemList(Gui& gui) {
    using View = ShopItemsPopupView;
    // Well, list and empty note share this centre and so stay aligned. At 516 the list is high
    // enough for a column of 482.
    constexpr Vector2 ListAt{0, -42};
    constexpr Vector2 ListSize{884, 516};
    const auto popup = Popup<ShopItemsPopupState, View>(gui, "ShopItemsPopup", {960, 680});
    View& view = popup.view;
    view.TitleLabel = popup.title;
    popup.AddBackButton({&view, &View::OnBackClicked});
    view.CashLabel = Pill(popup.window, "Cash", "cash", "", {-70, 250}, 180).text;
    view.GoldLabel = Pill(popup.window, "Gold", "gold", "", {122, 250}, 120).text;

    // The well is 12 larger than the list both ways, which leaves a rim of 6 on every side.
    Well(popup.window, ListAt, ListSize + Vector2{12, 12});
    // The list receives the builder and not a finished column, because it makes the columns
    // itself. The gap between columns equals the one between the two cards.
    view.RecyclerView = RecyclingList(popup.window, "List", ScrollView::Movement::Horizontal, ListAt, ListSize,
                                      {"Column", &BuildColumn}, CardGap);
    view.ClippingPanel = view.RecyclerView->clippingPanel;

    // Despite the field's name this is an object with a picture and a text, so the view can show
    // or hide both together.
    view.LoadingLabel = popup.window.CreateChild("Empty", ListAt);
    Picture(*view.LoadingLabel, "Icon", "shop_currencies", {0, 50}, {96, 96});
    Caption(*view.LoadingLabel, "shop_empty", Text::Body, {0, -54}, {800, 96});
}

// The building's picture and its description stand in a row that the window grows around, with
// room kept below for the build button. The title has no key, as the view writes it.
void AddBuyBuilding(Gui& gui) {
    using View = BuyBuildingPopupView;
    const auto popup = Popup<BuyBuildingPopupState, View>(gui, "BuyBuildingPopup", {620, 380});
    View& view = popup.view;
    view.TitleLabel = popup.title;
    view.Scalers = {popup.AddGrowingRow(ButtonSize.y)};
    // Needs the line above, since it reads the row from the one scaler just stored.
    view.Container = view.Scalers.front()->EncapsulatedContainer;
    SceneObject& row = view.Container->Object();
    view.BuildingSprite = Picture(row, "Building", "", {}, {230, 240});
    view.InfoLabel = SnugLabel(row, "Info", Text::Body.Sized(20).Aligned(TextAlign::Automatic), {420, 440});
    popup.PinToBottom(
        Button(popup.window, "BuildButton", Hue::Green, "shop_build", {}, {&view, &View::OnBuildClicked}).Object());
}

void AddBuyExpansion(Gui& gui) {
    using View = BuyExpansionPopupView;
    // The two buttons have their centres 332 apart, so this width leaves a gap of 12 between them.
    constexpr Vector2 Size{320, 64};
    const auto popup = Popup<BuyExpansionPopupState, View>(gui, "BuyExpansionPopup", {700, 410}, "buy_land");
    View& view = popup.view;
    Rays(popup.window, {0, 72}, 190);
    Picture(popup.window, "Icon", "expand", {0, 72}, {114, 114});
    Caption(popup.window, "buy_land_description", Text::Body, {0, -46}, {600, 64});
    // The button has no text key. Its label goes to the view for the price, and the gold button is
    // treated the same way.
    view.CashLabel = LabelOf(Button(popup.window, "CashButton", Hue::Green, "", {-166, -130},
                                    {&view, &View::OnBuyWithCashClicked}, Size, "cash"));
    view.GoldLabel = LabelOf(Button(popup.window, "GoldButton", Hue::Orange, "", {166, -130},
                                    {&view, &View::OnBuyWithGoldClicked}, Size, "gold"));
}

} // namespace

void AddShopPopups(Gui& gui) {
    AddCategories(gui);
    AddItemList(gui);
    AddBuyBuilding(gui);
    AddBuyExpansion(gui);
}

} // namespace MTR::Screens
