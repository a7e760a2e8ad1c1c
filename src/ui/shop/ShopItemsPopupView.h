/*
 * Holds the widgets of the shop list and the small operations that `ShopItemsPopupState` runs on
 * them. Around a refill, the state resets the scroll view, initializes the columns and then
 * restores the stored position.
 */
#pragma once

#include "engine/widgets/LabelWidget.h"
#include "ui/layout/VantorRecyclerView.h"
#include "ui/popups/PopupBaseView.h"
#include "ui/shop/ShopType.h"

#include <map>

namespace MTR {

class ShopItemsPopupView : public PopupBaseView {
public:
    using PopupBaseView::Open;

    void Open() override;
    // A tap beside the popup counts as going back, unlike the close button.
    void OnBlackOverlayClicked() override { OnBackClicked(); }
    /// Closes the whole shop.
    void OnCloseClicked() override;
    void OnAddCurrencyClicked() {}

    void SetContent(const std::string& titleLocaKey) { TitleLabel->SetKey(titleLocaKey); }
    void SetCurrency(const std::string& cashAmount, const std::string& goldAmount);
    void ShowLoading() { LoadingLabel->SetActive(true); }
    void HideLoading() { LoadingLabel->SetActive(false); }

    // Overwrites the category's earlier position, so only the latest one is kept.
    void SaveScrollPosition(ShopType type) { _storedPositions[type] = RecyclerView->ScrollPosition(); }
    void RestoreScrollPosition(ShopType type);
    void WillUpdateScrollviewContent() { RecyclerView->scrollView->ResetPosition(); }

    Ref<VantorRecyclerView> RecyclerView;
    Ref<LabelWidget> TitleLabel, GoldLabel, CashLabel;
    /// Stands in for a list with nothing to show.
    Ref<SceneObject> LoadingLabel;
    Ref<PanelWidget> ClippingPanel;

private:
    // Kept in the view, so positions last as long as it does.
    std::map<ShopType, float> _storedPositions;
};

} // namespace MTR
