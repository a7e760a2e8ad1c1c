/*
 * Fills one shop card with a building, a store package or a free-form item. Init stores the item,
 * blanks the card and then picks the filling method by the type the variant holds; an empty
 * variant leaves the card blank. Each filling method calls ShowCard for the common parts and adds
 * what its kind needs. Because cards are reused, whatever one kind changes must be set again by
 * InitWithNull, ShowCard or the next filling method. OnCreate has to run first, as it records the
 * size that pictures are fitted to.
 */
#include "ui/shop/ShopItem.h"

#include "city/buildings/MTRBuilding.h"
#include "city/economy/CurrencyNames.h"
#include "city/state/MTRGameStats.h"
#include "core/economy/Formatter.h"
#include "engine/base/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "services/store/MTR2StoreProduct.h"
#include "ui/language/MTRUtilities.h"

namespace MTR {
namespace {

/// A sale doubles a package's amount.
constexpr Decimal SaleFactor = 2;
constexpr Color BandColor = Color::Hex(0x3b94e6);
constexpr Color LockedBandColor = Color::Hex(0x8793a8);
constexpr Color PackageTitleColor = Color::Hex(0xf5a62d);

struct PackageKind {
    const char* currency;
    const char* picture;
    /// Reaching each of these amounts gives the next larger picture.
    std::array<int, 5> steps;
};

constexpr PackageKind CashPackage{
    CurrencyNames::Cash, "cash_pack", {300'000, 1'000'000, 2'500'000, 5'000'000, 10'000'000}};
constexpr PackageKind GoldPackage{CurrencyNames::Gold, "gold_pack", {20, 50, 100, 300, 750}};

/// Null for a product that gives neither.
const PackageKind* KindOf(const MTR2StoreProduct& product) {
    // Cash is tried first, so a product that gives both counts as a cash package.
    for (const PackageKind* kind : {&CashPackage, &GoldPackage})
        if (product.Currencies().ContainsApproximate(kind->currency))
            return kind;
    return nullptr;
}

// The number is one more than the count of steps reached. 100 gold reaches 20, 50 and 100 and
// gives "gold_pack4"; 19 gives "gold_pack1", and 750 or more "gold_pack6".
std::string PictureOf(const PackageKind& kind, Decimal amount) {
    return Format("{0}{1}", kind.picture,
                  1 + std::ranges::count_if(kind.steps, [&](int step) { return amount >= step; }));
}

/// The first of them on a tie; null when none has a price.
const MTR2StoreProduct* CheapestGiving(const char* currency, const std::vector<ShopItem::Listed>& items) {
    const MTR2StoreProduct* cheapest = nullptr;
    for (const ShopItem::Listed& item : items) {
        const auto* product = std::get_if<ShopItem::Product>(&item);
        // A product priced at zero would win each time, and ShowDiscount would then divide by a
        // unit price of zero.
        if (product && (*product)->Price() > 0 && (*product)->Currencies().ContainsApproximate(currency) &&
            (!cheapest || (*product)->Price() < cheapest->Price()))
            cheapest = product->get();
    }
    return cheapest;
}

/// By its object, so that a banner takes its lettering along.
void Show(Component& part, bool shown = true) {
    part.Object().SetActive(shown);
}

} // namespace

void ShopItem::OnCreate() {
    // Must be read before the first picture is fitted, since fitting changes the widget.
    originalIconArea = Rect::Between({}, Icon2D->Size());
}

void ShopItem::Init(Listed item, Action<ShopItem&> clickCallback, const std::vector<Listed>& allSourceItems) {
    Item = std::move(item);
    onClick = std::move(clickCallback);
    // Cards are reused, so each kind starts from an empty one.
    InitWithNull();
    if (const auto* building = std::get_if<Ref<MTRBuilding>>(&Item))
        InitWithBuilding(**building);
    else if (const auto* product = std::get_if<Product>(&Item))
        InitWithStoreProduct(**product, allSourceItems);
    else if (const auto* info = std::get_if<ShopItemInfo>(&Item))
        InitWithInfo(*info);
}

void ShopItem::InitWithNull() {
    for (Component* part :
         std::initializer_list<Component*>{TitleBand, Title, Price, Icon2D, Icon, Lock, Button, IsNewBanner,
                                           DiscountSprite, DiscountLabel, SaleBanner, OldPriceLabel, StrikeSprite})
        Show(*part, false);
    // Only the widget is disabled: it sits on the card's own object, and deactivating that would
    // hide the whole card.
    Object().GetComponent<SpriteWidget>()->SetEnabled(false);
    CashGoldToggle->SetEnabled(false);
    ImgButton->SetEnabled(true);
}

void ShopItem::ShowCard(bool unlocked) {
    SpriteWidget& background = *Object().GetComponent<SpriteWidget>();
    background.SetEnabled(true);
    background.SetSpriteName(unlocked ? "skin/card" : "skin/card_locked");
    for (Component* part : std::initializer_list<Component*>{TitleBand, Title, Price, Button})
        Show(*part);
    Show(*Lock, !unlocked);
    // A locked card keeps its price button in view, but neither that button nor the card itself
    // can be pressed.
    Button->SetEnabled(unlocked);
    ImgButton->SetEnabled(unlocked);
    TitleBand->color = unlocked ? BandColor : LockedBandColor;
    // Set each time, because a package may have left its own colour on a reused card.
    Title->color = Color::White();
}

void ShopItem::InitWithBuilding(MTRBuilding& building) {
    const bool unlocked = building.IsUnlocked();
    ShowCard(unlocked);
    Title->SetKey(building.LocalizationKey());
    Show(*IsNewBanner, MTRGameStats::IsNewBuilding(building.Object().name));

    Show(*Icon2D);
    MTRUtilities::ShowFitted(*Icon2D, building.Object().GetComponent<SpriteRenderer>()->GetSprite(),
                             originalIconArea.Size());
    // Set for both cases, so that a reused card loses the grey of a locked building.
    Icon2D->greyscale = !unlocked;

    const Currencies price = building.PurchasePrice();
    // One currency is shown: the gold amount if HasGold accepts the price, otherwise the cash
    // amount. The toggle and the button's colour follow the same choice.
    const bool costsGold = MTRUtilities::HasGold(price);
    const Decimal amount = price.GetValue(costsGold ? CurrencyNames::Gold : CurrencyNames::Cash);
    CashGoldToggle->SetEnabled(unlocked);
    CashGoldToggle->Toggle(!costsGold);
    Button->SetNormalSprite(costsGold ? "skin/button_orange" : "skin/button_green");
    // A locked building shows the level it needs in place of its price.
    Price->SetText(unlocked ? Formatter::Instance().GameCurrency(amount)
                            : Format("{0} {1}", Localization::Get("level"), building.unlockLevel));
}

void ShopItem::InitWithStoreProduct(const MTR2StoreProduct& product, const std::vector<Listed>& allSourceItems) {
    const PackageKind* kind = KindOf(product);
    const Decimal amount = kind ? product.Currencies().GetValue(kind->currency) : Decimal();
    // The picture and the struck-out amount go by what the package gives without the sale. A sale
    // package of 100 gold has the title 100, the old amount 50 and "gold_pack3", not the
    // "gold_pack4" that 100 would give.
    const Decimal usualAmount = product.IsSale() ? amount / SaleFactor : amount;

    ShowCard(true);
    Title->SetText(Formatter::Instance().GameCurrency(amount, 0));
    Title->color = PackageTitleColor;
    Price->SetText(product.FormattedPrice());
    // ShowDiscount uses the result of KindOf without a check, so it may run only for a product
    // with a kind.
    if (kind) {
        ShowIcon(PictureOf(*kind, usualAmount));
        ShowDiscount(product, allSourceItems);
    }
    // Comes after ShowIcon, which would set the size and position back.
    if (kind == &GoldPackage)
        EnlargeIcon();
    if (product.IsSale())
        ShowOldAmount(usualAmount);
}

void ShopItem::ShowDiscount(const MTR2StoreProduct& product, const std::vector<Listed>& allSourceItems) {
    constexpr Decimal Free = 0.000001_m;
    const char* currency = KindOf(product)->currency;
    const MTR2StoreProduct* reference = CheapestGiving(currency, allSourceItems);
    // The cheapest package is the measure for the others and gets no discount itself. Comparing
    // addresses works because the list and the card share the same product object.
    if (!reference || reference == &product || product.Price() <= Free)
        return;
    const Decimal amount = product.Currencies().GetValue(currency);
    const Decimal referenceAmount = reference->Currencies().GetValue(currency);
    if (amount <= 0 || referenceAmount <= 0)
        return;
    // Compares prices per unit. If the reference gives 100 gold for 2 and this product 600 for 6,
    // a unit costs 0.02 and 0.01, so the saving is 0.5. The check above keeps both divisors over
    // zero.
    const Decimal saving = 1 - (product.Price() / amount) / (reference->Price() / referenceAmount);
    Show(*DiscountSprite);
    Show(*DiscountLabel);
    DiscountLabel->SetText("-" + Formatter::Instance().Percentage(saving.ToFloat()));
}

void ShopItem::ShowOldAmount(Decimal amount) {
    for (Component* part : std::initializer_list<Component*>{SaleBanner, OldPriceLabel, StrikeSprite})
        Show(*part);
    OldPriceLabel->SetText(Formatter::Instance().GameCurrency(amount, 0));
    // Follows the text, because the line has to be as wide as the new amount.
    StrikeSprite->SetWidth(OldPriceLabel->Width());
}

void ShopItem::InitWithInfo(const ShopItemInfo& info) {
    ShowCard(true);
    Title->SetText(info.Title);
    Price->SetText(info.Price);
    // Comes after ShowCard, which shows both parts whatever their text.
    Show(*Title, !info.Title.empty());
    Show(*Price, !info.Price.empty());
    if (!info.Icon.empty())
        ShowIcon(info.Icon);
}

void ShopItem::ShowIcon(const std::string& spriteName) {
    Show(*Icon);
    Icon->SetSpriteName(spriteName);
    // Size and position are both set again, because EnlargeIcon may have changed them when the
    // card last showed gold.
    Icon->SetSize(originalIconArea.Size());
    Icon->Object().SetLocalPosition(Icon2D->Object().LocalPosition());
}

void ShopItem::EnlargeIcon() {
    Icon->Object().SetLocalPosition({8, 25});
    Icon->SetSize({315, 315});
}

} // namespace MTR
