#pragma once

#include "core/economy/Currencies.h"
#include "engine/widgets/LabelWidget.h"
#include "ui/layout/UIToggleImages.h"

namespace MTR {

/// One way to pay in the you-need-more popup: an amount of cash, of gold, or of both.
class BuyMoreCurrencyButton : public Component {
public:
    struct BuyMoreCurrency {
        Currencies Currency;
        /// Follows the first amount.
        std::string Price;
        Action<const BuyMoreCurrency&> Callback;
    };

    const BuyMoreCurrency& Data() const { return data; }
    void SetData(BuyMoreCurrency option);
    void OnButtonClicked();

    Ref<LabelWidget> Amount1Label;
    /// Cash, or gold when toggled.
    Ref<UIToggleImages> Icon1Toggle;
    Ref<LabelWidget> Amount2Label;
    Ref<SpriteWidget> Icon2;
    Ref<LabelWidget> Plus;

private:
    BuyMoreCurrency data;
};

} // namespace MTR
