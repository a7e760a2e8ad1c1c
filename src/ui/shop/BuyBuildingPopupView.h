/*
 * Holds the widgets that describe a building for sale, and passes a tap on the build button to the
 * state.
 */
#pragma once

#include "engine/widgets/LabelWidget.h"
#include "ui/layout/UIEncapsulate.h"
#include "ui/shop/BuyBuildingPopupState.h"

namespace MTR {

class BuyBuildingPopupView : public PopupBaseView {
public:
    void Init() override;
    void SetInfo(const std::string& title, const std::string& body, const Sprite& icon);
    void OnBuildClicked() { StateAs<BuyBuildingPopupState>().BuyBuilding(); }

    Ref<LabelWidget> TitleLabel, InfoLabel;
    Ref<SpriteWidget> BuildingSprite;
    Ref<UICenteredContainer> Container;
    std::vector<Ref<UIEncapsulate>> Scalers;

private:
    // The picture's size at Init, the box for each later sprite.
    Vector2 iconBox;
};

} // namespace MTR
