/*
 * Lays out two popups that show a picture beside a text, in a window that grows with its content.
 * AddMessage builds the row the two have in common and fills the view fields they share. It hands
 * the picture widget back, because each view keeps it in a field of its own. No title, text or
 * sprite is given here, so the views and their states have to supply them.
 */
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "ui/popups/GenericPopupState.h"
#include "ui/popups/GenericPopupView.h"
#include "ui/popups/InfoSpritePopup.h"

namespace MTR::Screens {
namespace {

using namespace Kit;

constexpr Vector2 PictureBox{128, 128};
// The size the window starts with. AddGrowingRow also takes it as the minimum, so a short text
// never shrinks the window below it.
constexpr Vector2 SmallestWindow{540, 260};

/// A picture beside a text. Gives the widget for a sprite.
SpriteWidget& AddMessage(const PopupFrame& frame, MessagePopupView& view, float roomBelow) {
    view.BackgroundScaler = frame.AddGrowingRow(roomBelow);
    view.BodyContainer = view.BackgroundScaler->EncapsulatedContainer;
    SceneObject& row = view.BodyContainer->Object();
    view.maxSize = Rect::Between({}, PictureBox);
    view.atlasSprite = Picture(row, "Icon", "", {}, PictureBox);
    SpriteWidget& picture = Picture(row, "Picture", "", {}, PictureBox);
    view.bodyLabel = SnugLabel(row, "Body", Text::Body, {440, 400});
    view.titleLabel = frame.title;
    return picture;
}

void AddGenericPopup(Gui& gui) {
    using View = GenericPopupView;
    const auto popup = Popup<GenericPopupState, View>(gui, "GenericPopup", SmallestWindow);
    View& view = popup.view;
    // Reserves the height of the buttons and 4 more under the row, which keeps a long text from
    // running into them.
    view.iconSprite = AddMessage(popup, view, ButtonSize.y + 4);
    view.closeButton = popup.closeButton;

    SceneObject& buttons = popup.window.CreateChild("Buttons");
    popup.PinToBottom(buttons);
    view.Grid = buttons.AddComponent<UIGridPivot>();
    view.Grid->pivot = UIGridPivot::Pivot::MiddleCenter;
    // A cell is 20 wider than a standard button, so two neighbours stand 20 apart.
    view.Grid->cellWidth = ButtonSize.x + 20;
    view.redButton = Button(buttons, "RedButton", Hue::Red, "", {}, {&view, &View::OnRedButtonClicked});
    view.greenButton = Button(buttons, "GreenButton", Hue::Green, "", {}, {&view, &View::OnGreenButtonClicked});
}

void AddInfoSpritePopup(Gui& gui) {
    const auto popup = Popup<InfoSpritePopupState, InfoSpritePopupView>(gui, "InfoSpritePopup", SmallestWindow);
    // A child of the window and not of the row, so it takes no place of its own beside the text.
    popup.view.backIconSprite = Picture(popup.window, "BackPicture", "", {}, PictureBox);
    // This popup adds no buttons at the bottom, so no room is kept for them.
    popup.view.frontIconSprite = AddMessage(popup, popup.view, 0);
}

} // namespace

void AddMessagePopups(Gui& gui) {
    AddGenericPopup(gui);
    AddInfoSpritePopup(gui);
}

} // namespace MTR::Screens
