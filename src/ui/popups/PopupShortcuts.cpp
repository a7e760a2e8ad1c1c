/*
 * Opens particular popups together with their contents. The reward popup goes to the back of the
 * queue as news, the rating popup to the back as a plain message, and the shops and the road menu
 * to the front. Their callbacks capture by value, as they may run only after a wait. The exchange
 * office is switched to directly, and `OpenYouNeedMore` leaves its popup to
 * `MoreCashGoldPopupState`.
 */
#include "ui/popups/PopupManager.h"

#include "city/buildings/MTRBuilding.h"
#include "city/state/MTRGameState.h"
#include "core/interfaces/INativeBindings.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "life/flow/GameInterface.h"
#include "life/settings/MTRAudioManager.h"
#include "services/analytics/Trackers.h"
#include "ui/achievements/ReceiveRewardPopup.h"
#include "ui/currency/CurrencyExchangeOfficePopupState.h"
#include "ui/currency/MoreCashGoldPopupState.h"
#include "ui/progress/RoadSelectionPopup.h"
#include "ui/shop/ShopItemsPopupState.h"
#include "world/grid/SceneObjectManager.h"

namespace MTR {
namespace {

void TrackScreen(const std::string& screen) {
    Trackers::Instance().Track(ScreenView(screen));
}

} // namespace

void PopupManager::ShowReceiveRewardPopup(const Currencies& reward) {
    AsNews([&] {
        // The tracking and the applause sit in the callback, so that they come when the popup
        // opens and not when it is asked for.
        RequestPopup<ReceiveRewardPopupState>([reward](ReceiveRewardPopupState& popup) {
            TrackScreen("MoneyReceived");
            MTRAudioManager::Instance()->PlayApplause();
            popup.SetCurrencyReward(reward);
        });
    });
}

void PopupManager::ShowRatingPopup() {
    const std::string rateText = Localization::Get("rate_game");
    const std::string description =
        Format(Localization::Get("rate_game_description"), Localization::Get("store_title"));
    // Goes to the green button only, so a cancel leaves `shownRatingPopupVersion` as it was.
    const auto rate = [rateText, description] {
        GameInterface& game = GameInterface::Instance();
        TrackScreen("RateGame");
        MTRGameState::Instance()->SetValue("shownRatingPopupVersion", game.GetApplicationVersion());
        game.GetNativeBindings().RateThisApp(game.GetApplicationId(), rateText, description);
    };
    RequestGenericPopup("icon", Localization::Get("thank_you"), description, rateText, Localization::Get("cancel"),
                        rate);
}

void PopupManager::OpenShopMenu(ShopType shopType) {
    RequestFirstPopup<ShopItemsPopupState>([shopType](ShopItemsPopupState& shop) { shop.EnterShopType(shopType); });
}

void PopupManager::OpenShopWithBuildings(const std::string& titleKey, const std::vector<std::string>& keys) {
    std::vector<Ref<MTRBuilding>> buildings;
    // A name without a template is left out, so the shop may list fewer buildings than there are
    // keys.
    for (const std::string& key : keys)
        if (const Template source = SceneObjectManager::Instance()->GetTemplateWithName(key))
            buildings.emplace_back(source.GetComponent<MTRBuilding>());
    RequestFirstPopup<ShopItemsPopupState>([titleKey, buildings](ShopItemsPopupState& shop) {
        shop.EnterShopType(ShopType::custom_list, buildings);
        shop.SetCustomTitle(titleKey);
    });
}

void PopupManager::OpenRoadMenu() {
    RequestFirstPopup<RoadSelectionPopupState>();
}

void PopupManager::OpenExchangeOffice(const std::vector<ExchangeDeal>& deals) {
    // The deals are loaded only if the switch yields a state.
    if (auto* office = fsm->SwitchState<CurrencyExchangeOfficePopupState>())
        office->LoadDeals(deals);
}

void PopupManager::OpenYouNeedMore(const Currencies& missing, bool enableGoldAsAlternativeForCash,
                                   Action<bool, const Currencies&> purchaseCallback) {
    // The flag also picks the name under which the screen is tracked.
    TrackScreen(enableGoldAsAlternativeForCash ? "Buy" : "GoToBank");
    MoreCashGoldPopupState::Instance()->ShowPopup(missing, enableGoldAsAlternativeForCash, std::move(purchaseCallback));
}

} // namespace MTR
