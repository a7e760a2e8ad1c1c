#pragma once

#include "engine/widgets/LabelWidget.h"
#include "ui/layout/UIEncapsulate.h"
#include "ui/popups/PopupBaseView.h"

namespace MTR {

class BuildingPopupState;
class MTRBuilding;

class BuildingPopupView : public PopupBaseView {
public:
    void Init() override;

    void UpdateInfo(MTRBuilding& shown);
    void SetTitle(const std::string& text) { TitleLabel->SetText(text); }
    void SetInfo(const std::string& text);
    void SetSprite(const Sprite& sprite);
    /// Shows the buttons that fit the building; `speedupState`: it has work that can be sped up.
    void SetSpeedupState(bool speedupState);
    void UpdateContainer();

    void OnRemovedClicked();
    void OnRelocateClicked();
    void OnUpgradeClicked();
    void OnSpeedupGoldClicked();
    void OnSpeedupCashClicked();
    void OnSpeedupVideoClicked();

    Ref<LabelWidget> InfoLabel;
    Ref<LabelWidget> TitleLabel;
    Ref<ButtonWidget> ActivateButton;
    Ref<ButtonWidget> UpgradeButton;
    Ref<ButtonWidget> RelocateButton;
    Ref<ButtonWidget> DestroyButton;
    Ref<ButtonWidget> SpeedupCashButton;
    Ref<ButtonWidget> SpeedupGoldButton;
    Ref<ButtonWidget> SpeedupVideoButton;
    /// Its size in the layout is the box that pictures are fitted into.
    Ref<SpriteWidget> BuildingSprite;
    Ref<UICenteredContainer> Container;
    std::vector<Ref<UIEncapsulate>> Scalers;

private:
    void UnlessClosing(void (BuildingPopupState::*operation)());

    Vector2 iconSize;
    Ref<MTRBuilding> building;
};

} // namespace MTR
