/*
 * Puts the list's clipping panel just above its popup, writes the balance labels and restores
 * scroll positions.
 */
#include "ui/shop/ShopItemsPopupView.h"

#include "ui/popups/PopupManager.h"

namespace MTR {

void ShopItemsPopupView::Open() {
    PopupBaseView::Open();
    // Follows the base call, so a depth assigned there is the one used.
    ClippingPanel->depth = popupPanel->depth + 1;
}

void ShopItemsPopupView::OnCloseClicked() {
    PopupManager::Instance()->CloseRecursive();
}

void ShopItemsPopupView::SetCurrency(const std::string& cashAmount, const std::string& goldAmount) {
    CashLabel->SetText(cashAmount);
    GoldLabel->SetText(goldAmount);
}

void ShopItemsPopupView::RestoreScrollPosition(ShopType type) {
    // A category without a stored position leaves the list where it is.
    if (const auto stored = _storedPositions.find(type); stored != _storedPositions.end())
        RecyclerView->SetScrollPosition(stored->second);
}

} // namespace MTR
