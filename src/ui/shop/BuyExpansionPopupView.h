/*
 * Shows a block's gold and cash prices, and leads both buy buttons through one private method,
 * BuyWith.
 */
#pragma once

#include "engine/widgets/LabelWidget.h"
#include "ui/shop/BuyExpansionPopupState.h"

namespace MTR {

class BuyExpansionPopupView : public PopupBaseView {
public:
    void SetPrice(const Currencies& price);
    void OnBuyWithGoldClicked();
    void OnBuyWithCashClicked();

    Ref<LabelWidget> GoldLabel, CashLabel;

private:
    void BuyWith(const std::string& currency);
};

} // namespace MTR
