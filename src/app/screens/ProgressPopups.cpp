/*
 * Lays out the popups for speeding up time, for choosing a kind of way to build, and for reaching
 * a new level. Each function builds its frame through Popup, puts the content in the window and
 * hands the view the widgets that change later. The way popup also gives its state the templates
 * to build from, looked up by name among the island's plain ways. Those ways must therefore be
 * available before the popups are added.
 */
#include "app/island/WayTemplates.h"
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "ui/progress/LevelUpPopup.h"
#include "ui/progress/RoadSelectionPopup.h"
#include "ui/progress/SpeedupPopup.h"

namespace MTR::Screens {
namespace {

using namespace Kit;

void AddSpeedupPopup(Gui& gui) {
    using View = SpeedupPopupView;
    const auto popup = Popup<SpeedupPopupState, View>(gui, "SpeedupPopup", {640, 390}, "timewarp_title");
    SceneObject& window = popup.window;
    View& view = popup.view;

    // Rays and icon share one centre on the left, and the texts and the time are centred on x = 95
    // to the right of them.
    Rays(window, {-190, 30}, 210);
    Picture(window, "Icon", "button_timewarp", {-190, 30}, {116, 116});
    Caption(window, "timewarp_description", Text::Body, {95, 78}, {360, 100});
    SceneObject& time = Row(Well(window, {95, -18}, {220, 68}).Object(), "Time", {}, 10);
    Picture(time, "Icon", "time", {}, {46, 46});
    view.TimeLabel = SnugLabel(time, "Label", Text::Heading.Sized(30), {140, 44});

    SceneObject& buttons = Row(window, "Buttons", {}, 20);
    popup.PinToBottom(buttons);
    Button(buttons, "CancelButton", Hue::Red, "cancel", {}, {&view, &View::OnCancelClicked});
    // Made without a text key, because its label shows the cost that the view writes, next to the
    // gold icon.
    const ButtonWidget& confirm =
        Button(buttons, "ConfirmButton", Hue::Green, "", {}, {&view, &View::OnConfirmClicked}, ButtonSize, "gold");
    view.CostLabel = LabelOf(confirm);
}

// Returns a copy of the first way with exactly this name, capitals included. When there is none it
// logs an error and returns an empty template, so the popup is still built and the mistake shows
// only in the log.
Template WayNamed(const std::string& name) {
    for (const Template& way : WayTemplates::Get().plain)
        if (way.Name() == name)
            return way;
    Log::Error("The island has no way called " + name);
    return {};
}

void AddRoadSelectionPopup(Gui& gui) {
    using View = RoadSelectionPopupView;
    const auto popup =
        Popup<RoadSelectionPopupState, View>(gui, "RoadSelectionPopup", {800, 320}, "road_selection_title");
    SceneObject& choices = Row(popup.window, "Choices", {0, -8}, 12);
    // One word gives both the icon and the text key: "road" is the icon's name and becomes the key
    // "way_road". The clicks go to the view, while the templates further down go to the state.
    const auto choice = [&](const char* name, const std::string& kind, void (View::*onClick)()) {
        ChoiceCard(choices, name, kind, "way_" + kind, {}, {172, 200}, {&popup.view, onClick});
    };
    choice("RoadButton", "road", &View::OnRoadClicked);
    choice("WalkwayButton", "walkway", &View::OnWalkwayClicked);
    choice("RiverButton", "river", &View::OnRiverClicked);
    choice("RailButton", "rail", &View::OnRailClicked);

    // These names have to match the templates' own names, which start with a capital, unlike the
    // icon names above.
    popup.state.roadTemplate = WayNamed("Road");
    popup.state.walkwayTemplate = WayNamed("Walkway");
    popup.state.riverTemplate = WayNamed("River");
    popup.state.railTemplate = WayNamed("Rail");
}

// Fills the caller's two references, so that the view can set picture and name later. Both start
// empty.
void AddBuildingSlot(SceneObject& grid, Ref<SpriteWidget>& icon, Ref<LabelWidget>& label) {
    SceneObject& slot = Picture(grid, "Slot", "skin/card_highlighted", {}, {210, 220}).Object();
    icon = Picture(slot, "Icon", "", {0, 26}, {160, 136});
    label = Label(slot, "Name", Text::Strong, {0, -72}, {186, 48});
}

// Buildings and currency share the middle of the window. The slots reach from y = -116 to 104, and
// the currency picture at 26 and its amount at -90 lie within that range. The view holds
// references to both sets and so can show the one that applies.
void AddLevelUpPopup(Gui& gui) {
    const auto popup = Popup<LevelUpPopupState, LevelUpPopupView>(gui, "LevelUpPopup", {660, 520});
    SceneObject& window = popup.window;
    LevelUpPopupView& view = popup.view;

    Rays(window, {0, 16}, 400);
    // The popup is made without a title key, so the view writes the title through this label.
    view.TitleLabel = popup.title;
    view.SubtitleLabel = Label(window, "Subtitle", Text::Heading, {0, 182}, {570, 40});
    view.AvailableLabel = Caption(window, "now_available", Text::Body, {0, 140}, {570, 34});

    SceneObject& grid = window.CreateChild("Buildings", {0, -6});
    view.Grid = grid.AddComponent<UIGridPivot>();
    view.Grid->pivot = UIGridPivot::Pivot::MiddleCenter;
    // Slots are 210 wide, so two of them stand 20 apart and take up 440 of the window's 660.
    view.Grid->cellWidth = 230;
    AddBuildingSlot(grid, view.BuildingIcon1, view.BuildingLabel1);
    AddBuildingSlot(grid, view.BuildingIcon2, view.BuildingLabel2);

    view.CurrencyIcon = Picture(window, "CurrencyIcon", "", {0, 26}, {});
    // No size is given for this picture, so it is enlarged by scaling its object.
    view.CurrencyIcon->Object().SetLocalScale({1.8f, 1.8f});
    view.CurrencyLabel = Label(window, "Currency", Text::Heading.Sized(34), {0, -90}, {570, 50});
    popup.AddOkButton(view);
}

} // namespace

void AddProgressPopups(Gui& gui) {
    AddSpeedupPopup(gui);
    AddRoadSelectionPopup(gui);
    AddLevelUpPopup(gui);
}

} // namespace MTR::Screens
