/*
 * Plays through the shop as a player would, tapping buttons and cards by name and then reading the
 * popup state, the list and the card components. The tests start in a running game, because
 * SetUp() calls StartPlaying() before their first tap. Where tapping alone does not set up the
 * situation, they call PopupManager or ShopItem::Init() directly with their own data.
 */
#include "services/store/MTR2StoreProduct.h"
#include "ui/PlayerTest.h"
#include "ui/hud/HUDConfirmState.h"
#include "ui/hud/HUDState.h"
#include "ui/shop/BuyBuildingPopupState.h"
#include "ui/shop/ShopItemsPopupState.h"
#include "ui/shop/ShopItemsPopupView.h"
#include "ui/shop/ShopPopupState.h"

using namespace MTR;

namespace Testing {
namespace {

class ShopTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        StartPlaying();
    }

    // Looks the list up anew at every call, so a test can close the popup and open it again
    // without holding an old reference.
    static VantorRecyclerView& List() { return Part<VantorRecyclerView>("/GUI/ShopItemsPopup"); }
};

TEST_F(ShopTest, LockedBuildingsShowTheirLevelAndCannotBeChosen) {
    Choose("Residential", "cottage");
    EXPECT_TRUE(IsOn<BuyBuildingPopupState>());
    game->Press(Key::Escape);
    game->Wait(0.3);

    const ShopItem& cottage = *CardOf("cottage")->GetComponent<ShopItem>();
    EXPECT_EQ(cottage.Price->Text(), "2,500");
    EXPECT_EQ(cottage.CashGoldToggle->target->SpriteName(), "cash");
    const ShopItem& bungalow = *CardOf("bungalow")->GetComponent<ShopItem>();
    EXPECT_EQ(bungalow.Price->Text(), "Level 2");
    EXPECT_TRUE(bungalow.Lock->IsActiveAndEnabled() && bungalow.Icon2D->greyscale);
    EXPECT_THROW(game->Tap(bungalow.Object()), DriveError);

    Tap("BackButton");
    EXPECT_TRUE(IsOn<ShopPopupState>());
}

TEST_F(ShopTest, EachCategoryKeepsItsScrollPosition) {
    Tap("ShopButton");
    Tap("CommercialButton");
    game->Drag({900, 300}, {300, 300});
    game->Wait(3);
    const float left = List().ScrollPosition();
    // Without a real scroll the last check would compare zero with zero and prove nothing.
    ASSERT_GT(left, 0.1f);

    Tap("BackButton");
    Tap("ResidentialButton");
    EXPECT_NEAR(List().ScrollPosition(), 0, 0.001f);
    // Closing the whole popup, not just going back, shows that the position outlives it.
    Tap("ShopItemsPopup/Window/CloseButton");
    EXPECT_TRUE(IsOn<HUDState>());

    Tap("ShopButton");
    Tap("CommercialButton");
    EXPECT_NEAR(List().ScrollPosition(), left, 0.001f);
}

TEST_F(ShopTest, BankIsEmptyAndAnOddListLeavesItsLastPlaceFree) {
    Tap("SaleButton");
    EXPECT_TRUE(game->Shows("no offers"));
    CloseMessages();

    PopupManager::Instance()->OpenShopWithBuildings("shop", {"cottage", "bakery", "windmill", "school", "cafe"});
    game->Wait(0.3);
    // Two buildings share a ShopItems, so five need 2 + 2 + 1, and the free place holds no
    // ShopItem.
    EXPECT_EQ(SceneObject::FindAll<ShopItems>().size(), 3u);
    EXPECT_EQ(SceneObject::FindAll<ShopItem>().size(), 5u);
    EXPECT_FALSE(game->Shows("no offers"));
}

TEST_F(ShopTest, WaitingPopupOpensOnlyAfterThePlacement) {
    Choose("Residential", "cottage");
    // Requested while the buying popup is still open, so it has to wait through the placement as
    // well.
    PopupManager::Instance()->ShowInfoPopup("Waiting", "news");
    Tap("BuildButton");
    EXPECT_TRUE(IsOn<HUDConfirmState>());
    EXPECT_EQ(PopupBaseView::PopupCount(), 0);

    Tap("CancelButton");
    EXPECT_TRUE(game->Shows("Waiting"));
    EXPECT_EQ(Cash(), 40000);
}

TEST_F(ShopTest, PackageCardShowsItsSizeDiscountAndOldAmount) {
    const auto package = [](const char* category, const char* cash, int price) {
        StoredDictionary custom;
        custom.Set("category", category);
        custom.Set("cash_value", cash);
        StoredDictionary properties;
        properties.Set(ProductKeys::Identifier, cash);
        properties.Set(ProductKeys::Price, Decimal(price));
        properties.Set(ProductKeys::CustomProperties, custom);
        return std::make_shared<MTR2StoreProduct>(properties);
    };
    const std::vector<ShopItem::Listed> packages{package("shop", "100000", 1), package("shopSale", "1000000", 5)};
    Tap("ShopButton");
    Tap("ResidentialButton");
    ShopItem& card = *CardOf("bungalow")->GetComponent<ShopItem>();

    card.Init(packages[1], {}, packages);
    EXPECT_EQ(card.Title->Text(), "1,000,000");
    EXPECT_EQ(card.Icon->SpriteName(), "cash_pack2");
    // At the first package's rate a price of 5 buys 5 x 100,000 = 500,000. This one gives
    // 1,000,000, twice as much, hence the 50% off.
    EXPECT_TRUE(game->Shows("-50%") && game->Shows("500,000"));
    EXPECT_FALSE(card.Lock->IsActiveAndEnabled());

    // The same card is filled again, so what the discounted package left on it has to be hidden.
    card.Init(packages[0], {}, packages);
    EXPECT_FALSE(game->Shows("-50%") || game->Shows("500,000"));
}

} // namespace
} // namespace Testing
