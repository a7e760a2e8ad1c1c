#pragma once

#include "city/state/PurchaseCallback.h"
#include "core/services/SingletonComponent.h"
#include "ui/currency/BuyMoreCurrencyButton.h"

namespace MTR {

class MoreCashGoldPopupView;
class MTR2StoreProduct;

/// The you-need-more popup: it takes over a purchase that the balance does not cover, and may offer gold in place of
/// missing cash. It is no state of the machine, and shows over whichever is current.
class MoreCashGoldPopupState : public SingletonComponent<MoreCashGoldPopupState> {
public:
    /// The amounts that would settle the price and that the balance covers: cash topped up with gold, then gold alone.
    static std::vector<Currencies> WaysToPay(const Currencies& price, const Currencies& balance);

    void OnFirstFrame() override { ClosePopup(false, false); }

    /// The callback runs once. While another request is shown, that is at once and with failure.
    void ShowPopup(const Currencies& purchasePrice, bool enableGoldAsAlternativeForCash,
                   PurchaseCallback purchaseCallback);
    /// With `spendCurrencies`, a success means that the player got money, and the price is asked for again.
    void ClosePopup(bool purchaseSuccesfull, bool spendCurrencies);
    bool IsShown() const;

    void OpenBank();
    void BuyIAP();

    Ref<MoreCashGoldPopupView> View;

private:
    using Option = BuyMoreCurrencyButton::BuyMoreCurrency;

    void PayWith(const Option& option);
    void FirePurchaseDone(bool succes, bool spendCurrencies);

    Currencies _purchasePrice;
    Currencies _spentCurrency;
    /// No store is connected, so there never is one.
    std::shared_ptr<MTR2StoreProduct> _currentOffer;
    PurchaseCallback _purchaseCallback;
};

} // namespace MTR
