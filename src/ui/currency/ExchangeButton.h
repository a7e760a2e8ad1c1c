#pragma once

#include "city/special/ExchangeDeal.h"
#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/SpriteWidget.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// The row of one deal.
class ExchangeButton : public Component {
public:
    /// Without a button the row is dimmed. A locked deal with one shows a hint in place of its price.
    void SetExchangeDeal(const ExchangeDeal& deal, PopupBaseState& popup, bool showButton);
    /// The deal starts once the popup has closed.
    void OnExchangeClicked();

    Ref<LabelWidget> TimeLabel, GoldLabel, CashLabel;
    Ref<ButtonWidget> Button;
    Ref<SpriteWidget> CashIcon;
    Ref<PanelWidget> Panel;
    std::optional<ExchangeDeal> Deal;

private:
    Ref<PopupBaseState> popupState;
};

} // namespace MTR
