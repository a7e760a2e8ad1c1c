/*
 * Lays out the building popup: a row with picture and description that can grow, and a row of
 * action buttons on the bottom edge. All the buttons are built here with their handlers on the
 * view, and none is hidden. The title has no key and is left to the view.
 */
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "ui/building/BuildingPopupState.h"
#include "ui/building/BuildingPopupView.h"

namespace MTR::Screens {

void AddBuildingPopup(Gui& gui) {
    using namespace Kit;
    using View = BuildingPopupView;
    constexpr Vector2 ActionSize{216, 64};

    const auto popup = Popup<BuildingPopupState, View>(gui, "BuildingPopup", {760, 400});
    View& view = popup.view;
    view.TitleLabel = popup.title;

    // Keeps 68 free below the growing row, the buttons' height and 4 more.
    UIEncapsulate& scaler = popup.AddGrowingRow(ActionSize.y + 4);
    view.Scalers = {scaler};
    view.Container = scaler.EncapsulatedContainer;
    SceneObject& row = view.Container->Object();
    view.BuildingSprite = Picture(Well(row, {}, {208, 208}).Object(), "Picture", "", {}, {176, 176});
    view.InfoLabel = Label(row, "Info", Text::Body.Sized(20).Aligned(TextAlign::Automatic), {}, {440, 400});
    // The label's height follows its text, while its width stays at 440.
    view.InfoLabel->hug = LabelWidget::Hug::Height;

    // Three buttons take 3 * 216 + 2 * 12 = 672 of the popup's 760, and four would need 900, so no
    // more than three can show at once.
    SceneObject& actions = Row(popup.window, "Actions", {}, 12);
    popup.PinToBottom(actions, ActionSize.y);
    const auto action = [&](const char* name, Hue hue, const char* icon, const char* key, void (View::*onClick)()) {
        return &Button(actions, name, hue, key, {}, {&view, onClick}, ActionSize, icon);
    };
    view.DestroyButton =
        action("DestroyButton", Hue::Red, "option_demolish", "building_destroy", &View::OnRemovedClicked);
    view.RelocateButton = action("RelocateButton", Hue::Blue, "option_move", "building_move", &View::OnRelocateClicked);
    view.UpgradeButton =
        action("UpgradeButton", Hue::Green, "option_upgrade", "building_upgrade", &View::OnUpgradeClicked);
    // Shares its handler with the upgrade button, so a change to that handler affects both.
    view.ActivateButton =
        action("ActivateButton", Hue::Green, "activate", "building_activate", &View::OnUpgradeClicked);
    view.SpeedupGoldButton =
        action("SpeedupGoldButton", Hue::Orange, "gold", "speedup_with_gold", &View::OnSpeedupGoldClicked);
    view.SpeedupCashButton =
        action("SpeedupCashButton", Hue::Green, "cash", "speedup_with_cash", &View::OnSpeedupCashClicked);
    view.SpeedupVideoButton =
        action("SpeedupVideoButton", Hue::Blue, "video", "speedup_with_video", &View::OnSpeedupVideoClicked);
}

} // namespace MTR::Screens
