/*
 * Fills in a building's name, text and picture, and then lays the popup out again.
 */
#include "ui/shop/BuyBuildingPopupView.h"

#include "ui/language/MTRUtilities.h"

namespace MTR {

void BuyBuildingPopupView::Init() {
    PopupBaseView::Init();
    // Taken before a picture is fitted, so each one is measured against the designed size, not the
    // last picture's.
    iconBox = BuildingSprite->Size();
}

void BuyBuildingPopupView::SetInfo(const std::string& title, const std::string& body, const Sprite& icon) {
    TitleLabel->SetText(title);
    InfoLabel->SetText(body);
    MTRUtilities::ShowFitted(*BuildingSprite, icon, iconBox);
    Container->SetEnabled(true);
    Container->Reposition();
    for (UIEncapsulate* scaler : Scalers)
        scaler->Reposition();
}

} // namespace MTR
