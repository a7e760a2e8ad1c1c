/*
 * Builds the parts that popups share and wires them to a view. Build makes the dimmed overlay
 * first and the window after it, then the title ribbon, the close button and the two opening
 * tweens. The close button and the overlay do nothing until Bind connects them to a view. The
 * remaining methods add optional parts, placed relative to the paper so that they follow a window
 * that changes size.
 */
#include "app/screens/PopupFrame.h"

#include "engine/widgets/ColorWidget.h"

namespace MTR::Kit {
namespace {

constexpr float OpeningSeconds = 0.18f;
constexpr float CornerButtonSize = 58;
constexpr Vector2 CornerInset{22, 18};

/// Keeps the ribbon as long as the title, within the window.
class TitleRibbon : public Component {
public:
    // Runs after the frame's other work and fits title and ribbon to the paper's current width. In
    // a window 640 wide the title is given 640 - 120 - 128 = 392, and a title that fills it makes
    // a ribbon of 520. A title only 100 wide would make 228, so the ribbon stays at 280.
    void OnLateFrame() override {
        constexpr float Shortest = 280;
        constexpr float RoomForTails = 128;
        constexpr float RoomForCorners = 120;
        auto& ribbon = *Object().GetComponent<Widget>();
        // Switches off the widget and not its object, because the title is a child of that object
        // and would go with it.
        ribbon.SetEnabled(title->IsActiveAndEnabled() && !title->Text().empty());
        title->SetWidth(paper->Width() - RoomForCorners - RoomForTails);
        // Reads the title's width after the line above has limited it, so both agree within the
        // same frame.
        ribbon.SetWidth(std::max(Shortest, title->Width() + RoomForTails));
    }

    Ref<Widget> paper;
    Ref<LabelWidget> title;
};

LabelWidget& AddTitle(SpriteWidget& paper, const std::string& key) {
    // The ribbon starts with no width, as TitleRibbon works that out from the title.
    SceneObject& object = Picture(paper.Object(), "Ribbon", "skin/ribbon", {}, {0, 70}).Object();
    Anchor::Pin(object, Pivot::Top, {0, -9});
    LabelWidget& title = SnugLabel(object, "Title", Text::Title, {0, 42});
    title.Object().SetLocalPosition({0, 8});
    title.SetKey(key);

    auto& ribbon = object.AddComponent<TitleRibbon>();
    ribbon.paper = paper;
    ribbon.title = title;
    return title;
}

// Only TopLeft gets the inset to the right; another corner is moved to the left. The vertical
// inset goes downwards in both cases, so the corner has to be one of the top two.
ButtonWidget& CornerButton(SceneObject& window, const std::string& name, Hue hue, const std::string& icon, Pivot corner,
                           Action<> onClick) {
    ButtonWidget& button = RoundButton(window, name, hue, icon, {}, CornerButtonSize, std::move(onClick));
    // The icon takes 54% of the button, about 31 of its 58.
    IconOf(button).SetSize(Vector2{1, 1} * (CornerButtonSize * 0.54f));
    Anchor::Pin(button.Object(), corner, {corner == Pivot::TopLeft ? CornerInset.x : -CornerInset.x, -CornerInset.y});
    return button;
}

} // namespace

// The frame that is returned holds references to objects in the layer, so it must not be used
// after the layer is gone.
PopupFrame PopupFrame::Build(SceneObject& layer, Vector2 size, const std::string& titleKey) {
    auto& dim = layer.CreateChild("Overlay").AddComponent<ColorWidget>(Colors::Dim);
    Anchor::Fill(dim.Object());
    ButtonWidget& overlay = MakeButton(dim, {});
    overlay.reacts = false;

    SpriteWidget& paper = Picture(layer, "Window", "skin/panel", {0, -10}, size);
    // Stops presses on the paper itself from reaching the overlay behind it, which would count as
    // a click outside the window.
    paper.blocksPresses = true;
    SceneObject& window = paper.Object();
    LabelWidget& title = AddTitle(paper, titleKey);
    ButtonWidget& close = CornerButton(window, "CloseButton", Hue::Red, "close", Pivot::TopRight, {});

    // The fade works on the whole layer, the dimming included, while the growth works on the
    // window alone, so the overlay covers the screen from the first frame.
    Tween& fade = layer.AddComponent<AlphaTween>(0.f, 1.f, OpeningSeconds, Ease::Out);
    Tween& grow = window.AddComponent<ScaleTween>(0.8f, 1.f, OpeningSeconds, Ease::Overshoot);
    // Filled in by position, so the order must match the fields of PopupFrame.
    return {window, paper, title, close, overlay, {fade, grow}};
}

void PopupFrame::Bind(PopupBaseView& view) const {
    view.Tweens = tweens;
    closeButton.Clicked.Add(&view, &PopupBaseView::OnCloseClicked);
    overlay.Clicked.Add(&view, &PopupBaseView::OnBlackOverlayClicked);
}

ButtonWidget& PopupFrame::AddBackButton(Action<> onClick) const {
    return CornerButton(window, "BackButton", Hue::Blue, "back", Pivot::TopLeft, std::move(onClick));
}

// Uses the same handler as the close button, so the view cannot tell the two apart.
ButtonWidget& PopupFrame::AddOkButton(PopupBaseView& view) const {
    ButtonWidget& button = Button(window, "OkButton", Hue::Green, "ok", {}, {&view, &PopupBaseView::OnCloseClicked});
    PinToBottom(button.Object());
    return button;
}

// The pin places the object's centre, so half its height is added to the margin. An object 60 high
// has its centre 30 above the margin, and its lower edge right on it.
void PopupFrame::PinToBottom(SceneObject& object, float height) const {
    Anchor::Pin(object, Pivot::Bottom, {0, Inset.bottom + height / 2}).target = paper;
}

// The window grows evenly around its middle, so the room below is made in two halves: the row
// moves up by one, and the padding grows by the other. With 60 to spare the row sits 30 higher and
// the padding is 90, which leaves 60 above the row and 120 below.
UIEncapsulate& PopupFrame::AddGrowingRow(float roomBelow) const {
    auto& row = window.CreateChild("Content", {0, roomBelow / 2}).AddComponent<UICenteredContainer>();
    row.padding = {24, 0};
    auto& scaler = window.AddComponent<UIEncapsulate>();
    scaler.SpriteToStretch = paper;
    scaler.EncapsulatedContainer = row;
    scaler.padding = {44, 60 + roomBelow / 2};
    // Taken from the paper as it is now, so call this while the window still has the size given to
    // Build.
    scaler.MinimumSize = paper.Size();
    return scaler;
}

} // namespace MTR::Kit
