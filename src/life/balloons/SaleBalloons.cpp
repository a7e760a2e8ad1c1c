/*
 * Ties balloons to the running sale: HasCause reads the current sale anew at each call, so a
 * balloon loses its cause when the sale ends. Accepting the gold or cash message leads through one
 * helper to the currency shop, with its own sale type for tracking.
 */
#include "life/balloons/SaleBalloons.h"

#include "life/sales/MTRSaleManager.h"
#include "services/analytics/Trackers.h"
#include "ui/popups/PopupManager.h"

namespace MTR {
namespace {

const Sale& CurrentSale() {
    return MTRSaleManager::Instance()->CurrentSale();
}

void OpenCurrencyShop(SaleNotificationClick::SaleTypes sale) {
    // The sale is captured by value, since the callback may run after this function has returned.
    PopupManager::BeforeWaitingPopups([sale] {
        PopupManager::Instance()->CloseRecursive();
        Trackers::Instance().Track(SaleNotificationClick(sale));
        PopupManager::Instance()->OpenShopMenu(ShopType::shop_currencies);
    });
}

} // namespace

bool MTRGoldSaleBalloon::HasCause() {
    return CurrentSale().Gold() || CurrentSale().Private();
}

void MTRGoldSaleBalloon::OnAccepted() {
    OpenCurrencyShop(SaleNotificationClick::SaleTypes::GoldSale);
}

bool MTRCashSaleBalloon::HasCause() {
    return CurrentSale().Cash() || CurrentSale().Private();
}

void MTRCashSaleBalloon::OnAccepted() {
    OpenCurrencyShop(SaleNotificationClick::SaleTypes::CashSale);
}

bool MTRExpansionSaleBalloon::HasCause() {
    return CurrentSale().Expansions();
}

void MTRExpansionSaleBalloon::OnAccepted() {
    PopupManager::Instance()->CloseRecursive();
}

} // namespace MTR
