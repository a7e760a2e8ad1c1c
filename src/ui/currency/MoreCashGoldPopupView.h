#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/PanelWidget.h"
#include "engine/widgets/Tween.h"
#include "ui/currency/MoreCashGoldPopupState.h"
#include "ui/layout/UIGridPivot.h"

namespace MTR {

/// Its object must start inactive.
class MoreCashGoldPopupView : public SingletonComponent<MoreCashGoldPopupView> {
public:
    /// Also raises it above the open popups.
    void UpdateInfo(const std::string& title,
                    const std::vector<BuyMoreCurrencyButton::BuyMoreCurrency>& paymentOptions);

    void OnBuyClicked() { State->BuyIAP(); }
    void OnGoToBankClicked() { State->OpenBank(); }
    void OnCloseClicked() { State->ClosePopup(false, false); }

    Ref<MoreCashGoldPopupState> State;
    Ref<LabelWidget> TitleLabel;
    /// A column.
    Ref<UIGridPivot> Grid;
    /// Grows by a cell of the grid for each option.
    Ref<Widget> Background;
    Template PaymentButtonTemplate;
    /// Played when it opens.
    std::vector<Ref<Tween>> Tweens;

private:
    std::vector<Ref<SceneObject>> instances;
};

} // namespace MTR
