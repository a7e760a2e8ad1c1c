/*
 * Holds one unpaid purchase until the player settles it or gives up. ShowPopup stores the price
 * and the callback and offers the ways to pay. Picking one, closing or going to the bank leads
 * through ClosePopup to FirePurchaseDone, which empties the stored request and then answers the
 * caller.
 */
#include "ui/currency/MoreCashGoldPopupState.h"

#include "city/economy/CurrencyNames.h"
#include "city/economy/MTRVariables.h"
#include "city/state/MTRGameState.h"
#include "engine/text/Localization.h"
#include "services/store/MTRStoreManager.h"
#include "ui/currency/MoreCashGoldPopupView.h"
#include "ui/language/MTRUtilities.h"
#include "ui/popups/PopupBaseView.h"
#include "ui/popups/PopupManager.h"

#include <utility>

namespace MTR {

using CurrencyNames::Cash;
using CurrencyNames::Gold;

// Only computes, and spends nothing. A price without cash has no alternative, since gold is what
// stands in for cash and not the reverse. The result is also empty when the gold covers neither
// way.
std::vector<Currencies> MoreCashGoldPopupState::WaysToPay(const Currencies& price, const Currencies& balance) {
    if (!MTRUtilities::HasCash(price))
        return {};
    // A price's own gold is always due on top of what stands in for its cash.
    const auto goldFor = [&](Decimal cash) {
        // At least 1 gold is asked in place of cash, even if the amount translates to less, to
        // zero or to a negative number.
        return price.GetValue(Gold) + std::max(Decimal(1), MTRVariables::TranslateCashToGold(cash));
    };
    const Decimal cashToUse = balance.GetValue(Cash);
    const Decimal goldForRest = goldFor(price.GetValue(Cash) - cashToUse);
    const Decimal goldForAll = goldFor(price.GetValue(Cash));

    std::vector<Currencies> ways;
    // Suppose the price is 1000 cash and 2 gold, the balance 400 cash and 10 gold, and the missing
    // 600 translate to 3 gold. The way is then 400 cash and 5 gold, provided that GoldToCashRatio
    // is at most 400; a smaller cash remainder is not worth a mixed offer.
    if (cashToUse >= MTRVariables::GoldToCashRatio() && goldForRest <= balance.GetValue(Gold))
        ways.push_back({{Cash, cashToUse}, {Gold, goldForRest}});
    if (goldForAll <= balance.GetValue(Gold))
        ways.emplace_back(Gold, goldForAll);
    return ways;
}

void MoreCashGoldPopupState::ShowPopup(const Currencies& purchasePrice, bool enableGoldAsAlternativeForCash,
                                       PurchaseCallback purchaseCallback) {
    // The request on show keeps its price and callback. Overwriting them would leave the first
    // caller without an answer.
    if (IsShown())
        return purchaseCallback(false, {});
    Object().SetActive(true);
    View->Object().SetActive(true);
    _purchasePrice = purchasePrice;
    _purchaseCallback = std::move(purchaseCallback);

    const Currencies balance = MTRGameState::Instance()->Balance();
    std::vector<Option> options;
    if (enableGoldAsAlternativeForCash)
        for (const Currencies& way : WaysToPay(purchasePrice, balance))
            options.push_back({way, "", {this, &MoreCashGoldPopupState::PayWith}});

    // Compared in whole units: less than half a unit short counts as nothing short.
    const Currencies missing = balance.MissingCurrencies(purchasePrice);
    // A tie goes to gold. 20 cash and 3 gold short asks for cash, while 0.4 cash short rounds to
    // zero on both sides and asks for gold.
    const bool lacksGold = missing.GetValue(Gold).Round() >= missing.GetValue(Cash).Round();
    View->UpdateInfo(Localization::Get(lacksGold ? "you_need_more_gold" : "you_need_more_cash"), options);
    // Balanced by the decrement in ClosePopup, which runs only while the popup is shown.
    ++PopupBaseView::PopupCount();
}

bool MoreCashGoldPopupState::IsShown() const {
    return View->Object().IsActive();
}

void MoreCashGoldPopupState::PayWith(const Option& option) {
    // Recorded before closing, because FirePurchaseDone reports it as the amount spent. The chosen
    // way is paid here, so false is passed for spendCurrencies; true would charge the original
    // price as well.
    _spentCurrency = option.Currency;
    ClosePopup(MTRGameState::Instance()->SpendCurrencies(_spentCurrency, true), false);
}

void MoreCashGoldPopupState::ClosePopup(bool purchaseSuccesfull, bool spendCurrencies) {
    if (!IsShown())
        return;
    Object().SetActive(false);
    View->Object().SetActive(false);
    --PopupBaseView::PopupCount();
    // Last, because the caller may come straight back with another request.
    FirePurchaseDone(purchaseSuccesfull, spendCurrencies);
}

void MoreCashGoldPopupState::FirePurchaseDone(bool succes, bool spendCurrencies) {
    // The request is moved out before anyone is called. The callback may open the popup again, and
    // clearing afterwards would wipe the new request.
    const PurchaseCallback callback = std::exchange(_purchaseCallback, nullptr);
    const Currencies price = std::exchange(_purchasePrice, {});
    const Currencies spent = std::exchange(_spentCurrency, {});
    if (callback && succes && spendCurrencies)
        MTRGameState::Instance()->SpendCurrencies(price, false, callback);
    else
        callback(succes, succes ? spent : Currencies::Zero());
}

void MoreCashGoldPopupState::OpenBank() {
    // The pending purchase fails first, so its caller has its answer before the shop opens.
    ClosePopup(false, false);
    PopupManager::Instance()->OpenShopMenu(ShopType::shop_currencies);
}

void MoreCashGoldPopupState::BuyIAP() {
    MTRStoreManager::Instance()->PurchaseHandler().InitiatePurchase(_currentOffer,
                                                                    {this, [this] { FirePurchaseDone(true, true); }});
}

} // namespace MTR
