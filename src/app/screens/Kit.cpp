/*
 * Creates the styled objects that screens are put together from: each builder adds a child to the
 * given parent, hangs widgets on it and returns references to the components a caller goes on to
 * set. Larger parts are made of smaller ones: Picture and Label do the basic work, MakeButton
 * turns a finished skin into a button, and RecyclingList starts from a List. No state is kept
 * between calls, since everything lives in the object tree. Backgrounds are therefore added before
 * what must be seen on them.
 */
#include "app/screens/Kit.h"

#include "core/audio/SoundEffects.h"
#include "engine/widgets/ColorWidget.h"
#include "engine/widgets/RowLayout.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/Tween.h"
#include "ui/layout/UserInterfaceScaler.h"

namespace MTR::Kit {

/// The depth of what covers the whole interface.
constexpr int AboveEverything = 10000;
namespace {

// What a Hue turns into. `skin` is the tail of a sprite name: "green" gives skin/button_green in
// Button and skin/round_green in RoundButton, so an entry needs both pictures. The table is
// indexed by int(hue), so a new Hue needs its entry at the same position.
struct HueStyle {
    const char* skin;
    // Used by Button for the edge of its text; RoundButton has no text and ignores it.
    Color outline;
};

/// In the order of `Hue`.
constexpr HueStyle HueStyles[] = {
    {"green", Color::Hex(0x1f6412)}, {"blue", Color::Hex(0x14468c)}, {"orange", Color::Hex(0x9a4500)},
    {"red", Color::Hex(0x8c1c16)},   {"grey", Color::Hex(0x3f4a60)},
};

/// Buttons and cards stand on a thick lower edge, so their face's middle is this far above their own.
constexpr float FaceLift = 4;

// Sounds the click for buttons from one place: AnyClicked belongs to the class and not to one
// button, so no builder here has to wire a sound. Root attaches it.
class ClickSound : public Component {
public:
    void OnCreate() override {
        ButtonWidget::AnyClicked().Add(this, [](ButtonWidget&) { SoundEffects::Play(AudioClip("click")); });
    }
};

// The track goes under `parent` and not under the view, because the view's panel clips its
// children and ends before the bar begins.
void AddScrollBar(SceneObject& parent, ScrollView& view, Vector2 at, Vector2 size) {
    SceneObject& track = Picture(parent, "ScrollBar", "skin/scroll_track", at, size).Object();
    auto& bar = track.AddComponent<ScrollBar>();
    bar.scrollView = view;
    bar.thumb = Picture(track, "Thumb", "skin/scroll_thumb", {}, size);
}

} // namespace

SceneObject& Root(const std::string& name) {
    SceneObject& root = SceneObject::Create(name);
    root.AddComponent<WidgetRoot>();
    root.AddComponent<UserInterfaceScaler>();
    root.AddComponent<ClickSound>();
    return root;
}

PanelWidget& Layer(SceneObject& parent, const std::string& name, int depth) {
    auto& panel = parent.CreateChild(name).AddComponent<PanelWidget>();
    panel.depth = depth;
    Anchor::Fill(panel.Object());
    return panel;
}

// `at` is the middle of the whole row. RowLayout places the children, which is why the builders
// here pass {} as the position of whatever they put into a row.
SceneObject& Row(SceneObject& parent, const std::string& name, Vector2 at, float gap) {
    return parent.CreateChild(name, at).AddComponent<RowLayout>(gap).Object();
}

SpriteWidget& Picture(SceneObject& parent, const std::string& name, const std::string& sprite, Vector2 at,
                      Vector2 size) {
    return parent.CreateChild(name, at).AddComponent<SpriteWidget>(sprite, size);
}

SpriteWidget& Well(SceneObject& parent, Vector2 at, Vector2 size) {
    return Picture(parent, "Well", "skin/well", at, size);
}

SpriteWidget& Rays(SceneObject& parent, Vector2 at, float diameter) {
    constexpr float SecondsPerTurn = 24;
    SpriteWidget& rays = Picture(parent, "Rays", "skin/rays", at, {diameter, diameter});
    // 360 degrees in 24 seconds is 15 degrees a second. The end angle looks the same as the start,
    // so the loop shows no jump.
    rays.Object().AddComponent<RotationTween>(0.f, -360.f, SecondsPerTurn).style = Tween::Style::Loop;
    return rays;
}

LabelWidget& Label(SceneObject& parent, const std::string& name, const TextStyle& style, Vector2 at, Vector2 size) {
    return parent.CreateChild(name, at).AddComponent<LabelWidget>(style, size);
}

// Takes no position because the row decides it; `size` is the limit that the hugging label may
// grow to.
LabelWidget& SnugLabel(SceneObject& parent, const std::string& name, const TextStyle& style, Vector2 size) {
    LabelWidget& label = Label(parent, name, style, {}, size);
    label.hug = LabelWidget::Hug::Both;
    return label;
}

// The object is named "Label" whatever the key, so several captions under one parent share that
// name and are told apart by the returned reference.
LabelWidget& Caption(SceneObject& parent, const std::string& key, const TextStyle& style, Vector2 at, Vector2 size) {
    LabelWidget& label = Label(parent, "Label", style, at, size);
    label.SetKey(key);
    return label;
}

// The button joins the widget's own object, so the widget's skin and children stay as they are.
// `onClick` is added to Clicked rather than replacing it, so a caller can add further handlers to
// the result.
ButtonWidget& MakeButton(Widget& widget, Action<> onClick) {
    auto& button = widget.Object().AddComponent<ButtonWidget>();
    button.Clicked.Add(std::move(onClick));
    return button;
}

ButtonWidget& Button(SceneObject& parent, const std::string& name, Hue hue, const std::string& key, Vector2 at,
                     Action<> onClick, Vector2 size, const std::string& icon) {
    constexpr float SideMargin = 14;
    constexpr float Gap = 6;
    const HueStyle& style = HueStyles[int(hue)];
    SpriteWidget& skin = Picture(parent, name, std::string("skin/button_") + style.skin, at, size);
    // The text shrinks with low buttons: a height of 60 would give 22.8 and is capped at 22, while
    // a height of 40 gives 15.2.
    const TextStyle text = Text::Outlined(std::min(22.f, size.y * 0.38f), style.outline);
    // The room for text and icon: the default 200 by 60 leaves 172 by 44.
    const Vector2 face{size.x - 2 * SideMargin, size.y - 16};

    if (icon.empty()) {
        Caption(skin.Object(), key, text, {0, FaceLift}, face);
    } else {
        SceneObject& row = Row(skin.Object(), "Face", {0, FaceLift}, Gap);
        // With the default size the icon is 44 - 4 = 40 wide, which leaves the label at most 172 -
        // 40 - 6 = 126, so the row never outgrows the face.
        const float iconSide = face.y - 4;
        Picture(row, "Icon", icon, {}, {iconSide, iconSide});
        SnugLabel(row, "Label", text, {face.x - iconSide - Gap, face.y}).SetKey(key);
    }
    return MakeButton(skin, std::move(onClick));
}

ButtonWidget& RoundButton(SceneObject& parent, const std::string& name, Hue hue, const std::string& icon, Vector2 at,
                          float diameter, Action<> onClick) {
    const Vector2 size{diameter, diameter};
    SpriteWidget& skin = Picture(parent, name, std::string("skin/round_") + HueStyles[int(hue)].skin, at, size);
    // The icon's lift grows with the button, unlike the fixed FaceLift: at a diameter of 100 it is
    // 68 wide and sits 6 above the middle.
    Picture(skin.Object(), "Icon", icon, {0, diameter * 0.06f}, size * 0.68f);
    return MakeButton(skin, std::move(onClick));
}

ButtonWidget& Card(SceneObject& parent, const std::string& name, Vector2 at, Vector2 size, Action<> onClick) {
    return MakeButton(Picture(parent, name, "skin/card", at, size), std::move(onClick));
}

ButtonWidget& ChoiceCard(SceneObject& parent, const std::string& name, const std::string& icon, const std::string& key,
                         Vector2 at, Vector2 size, Action<> onClick) {
    constexpr float CaptionHeight = 46;
    constexpr float Margin = 12;
    ButtonWidget& card = Card(parent, name, at, size, std::move(onClick));
    // The icon is the largest square that fits both ways. On a card of 200 by 240 the width allows
    // 152 and the height 158, so it is 152.
    const float iconSide = std::min(size.x - 4 * Margin, size.y - CaptionHeight - 3 * Margin);
    Picture(card.Object(), "Icon", icon, {0, CaptionHeight / 2 - 2}, {iconSide, iconSide});
    // Puts the caption's lower edge Margin above the card's: at a height of 240 its middle is at
    // 12 + (46 - 240) / 2 = -85, its lower edge at -108, and the card's at -120.
    Caption(card.Object(), key, Text::Strong, {0, Margin + (CaptionHeight - size.y) / 2},
            {size.x - 2 * Margin, CaptionHeight});
    return card;
}

// Inactive objects are searched too, so this also works on parts of a layer that is still switched
// off.
LabelWidget& LabelOf(const Component& part) {
    return *Ref<LabelWidget>(part.Object().GetComponentInChildren<LabelWidget>(Inactive::Include));
}

// Relies on the object name "Icon" that the builders here give their pictures, so renaming one
// breaks the lookup. The name has to be tested because skins are SpriteWidgets as well.
SpriteWidget& IconOf(const Component& part) {
    for (SpriteWidget* picture : part.Object().GetComponentsInChildren<SpriteWidget>(Inactive::Include))
        if (picture->Object().name == "Icon")
            return *picture;
    ThrowNullReference();
}

ProgressBarWidget& ProgressBar(SceneObject& parent, const std::string& name, const std::string& fill, Vector2 at,
                               Vector2 size) {
    constexpr Vector2 Inset{6, 6};
    SceneObject& track = Picture(parent, name, "skin/progress_track", at, size).Object();
    auto& bar = track.AddComponent<ProgressBarWidget>();
    // The inset is split between both sides, leaving a rim of 3 all round: a track 26 high gets a
    // fill 20 high.
    bar.foreground = Picture(track, "Fill", "skin/progress_" + fill, {}, size - Inset);
    return bar;
}

PillParts Pill(SceneObject& parent, const std::string& name, const std::string& icon, const std::string& fill,
               Vector2 at, float width) {
    constexpr float UnderIcon = 16;
    constexpr float RightMargin = 8;
    // Moves the bar right to make up for the unequal margins. At a width of 200 the inside is 176
    // and its middle is at 4, so it runs from -84 to 92: 16 free on the left under the icon, 8 on
    // the right.
    constexpr Vector2 Middle{(UnderIcon - RightMargin) / 2, 1};
    const float inside = width - UnderIcon - RightMargin;
    SpriteWidget& skin = Picture(parent, name, "skin/pill", at, {width, 40});
    // A pill is no button, but a press on it must not reach what lies beneath.
    skin.blocksPresses = true;
    SceneObject& pill = skin.Object();

    // Added even without a fill, because PillParts holds a reference and must have a bar to refer
    // to; it then has no foreground picture.
    auto& bar = pill.AddComponent<ProgressBarWidget>();
    if (!fill.empty())
        bar.foreground = Picture(pill, "Fill", "skin/progress_" + fill, Middle, {inside, 20});
    LabelWidget& text = Label(pill, "Text", Text::Outlined(18), Middle + Vector2{3, 0}, {inside - 8, 30});
    text.wraps = false;
    // Centred on the left end, so half of its 48 sticks out beyond `width`; leave 24 free there
    // when placing a pill.
    return {Picture(pill, "Icon", icon, {-width / 2, 1}, {48, 48}), text, bar};
}

UIToggleImages& CurrencyIcon(SceneObject& parent, float side) {
    SpriteWidget& picture = Picture(parent, "Icon", "cash", {}, {side, side});
    auto& icon = picture.Object().AddComponent<UIToggleImages>();
    icon.target = picture;
    icon.normalSprite = "cash";
    icon.toggledSprite = "gold";
    return icon;
}

// `width` is a limit and not the size taken up: the icon's side is 1.6 times the text size, and
// the amount may use the rest. With text of 20 and a width of 150 the icon takes 32 and the amount
// up to 112.
PriceParts Price(SceneObject& parent, const std::string& name, const TextStyle& style, Vector2 at, float width) {
    constexpr float Gap = 6;
    const float height = style.size * 1.6f;
    SceneObject& row = Row(parent, name, at, Gap);
    return {CurrencyIcon(row, height), SnugLabel(row, "Amount", style, {width - height - Gap, height})};
}

ScrollView& List(SceneObject& parent, const std::string& name, ScrollView::Movement movement, Vector2 at,
                 Vector2 size) {
    constexpr float BarWidth = 14;
    constexpr float BarRoom = 20;
    constexpr float Padding = 4;
    const bool vertical = movement == ScrollView::Movement::Vertical;
    // The unit step from the list to its bar, right or down. The one vector moves the panel away
    // from the bar and the bar to its edge, so both directions share the same sums.
    const Vector2 towardsBar = vertical ? Vector2{1, 0} : Vector2{0, -1};

    // The panel gives up BarRoom on one side only, so its middle moves by half of that. A vertical
    // list 764 wide at x = 0 becomes a panel 744 wide at x = -10, from -382 to 362, with the bar
    // from 368 to 382. Anything to be lined up with the items has to allow for this shift.
    SceneObject& object = parent.CreateChild(name, at - towardsBar * (BarRoom / 2));
    object.AddComponent<PanelWidget>(size - (vertical ? Vector2{BarRoom, 0} : Vector2{0, BarRoom})).clips = true;
    auto& view = object.AddComponent<ScrollView>(movement);
    view.content = object.CreateChild("Content");
    view.padding = Padding;
    AddScrollBar(parent, view, at + towardsBar * (((vertical ? size.x : size.y) - BarWidth) / 2),
                 vertical ? Vector2{BarWidth, size.y - 2 * Padding} : Vector2{size.x - 2 * Padding, BarWidth});
    return view;
}

// The recycler sits on the same object as the ScrollView and its PanelWidget, and parents its
// items to the view's content. It depends on the Scrolled subscription to hear of movement.
VantorRecyclerView& RecyclingList(SceneObject& parent, const std::string& name, ScrollView::Movement movement,
                                  Vector2 at, Vector2 size, Template item, int spacing) {
    ScrollView& view = List(parent, name, movement, at, size);
    auto& recycler = view.Object().AddComponent<VantorRecyclerView>();
    recycler.scrollView = view;
    recycler.clippingPanel = view.Object().GetComponent<PanelWidget>();
    recycler.itemParent = view.content;
    recycler.itemTemplate = std::move(item);
    recycler.itemSpacing = spacing;
    view.Scrolled.Add(&recycler, &VantorRecyclerView::OnScrolled);
    return recycler;
}

TextInput& TextField(SceneObject& parent, const std::string& name, const std::string& hintKey, Vector2 at,
                     Vector2 size) {
    constexpr TextStyle Typed = Text::Body.Aligned(TextAlign::Automatic);
    // Leaves 16 free at each side and 6 above and below. The typed text and the hint share this
    // box and the same alignment, so one appears exactly where the other was.
    const Vector2 inside = size - Vector2{32, 12};
    SceneObject& field = Picture(parent, name, "skin/field", at, size).Object();
    auto& input = field.AddComponent<TextInput>();
    input.label = Label(field, "Text", Typed, {}, inside);
    input.label->wraps = false;
    input.placeholder = Caption(field, hintKey, Typed.Colored(Colors::Slate.WithAlpha(0.7f)), {}, inside);
    input.caret = field.CreateChild("Caret").AddComponent<ColorWidget>(Colors::Navy, Vector2{2, Typed.size + 4});
    return input;
}

SceneObject& BusyOverlay(SceneObject& parent) {
    PanelWidget& layer = Layer(parent, "BusyOverlay", AboveEverything);
    layer.blocksPresses = true;
    SceneObject& overlay = layer.Object();
    // Sets the tween back to its start, a fade from 0, before the layer is switched off at the
    // end.
    overlay.AddComponent<AlphaTween>(0.f, 1.f, 0.25f).ResetToBeginning();
    Anchor::Fill(overlay.CreateChild("Dim").AddComponent<ColorWidget>(Colors::Dim).Object());
    Rays(overlay, {}, 220);
    Picture(overlay, "Icon", "time", {}, {84, 84});
    overlay.SetActive(false);
    return overlay;
}

SceneObject& Notice(SceneObject& parent, const std::string& name, const std::string& key) {
    constexpr Vector2 TextSize{860, 300};
    // One above BusyOverlay, so a notice can still be read while the player is being made to wait.
    PanelWidget& layer = Layer(parent, name, AboveEverything + 1);
    layer.blocksPresses = true;
    SceneObject& notice = layer.Object();
    Anchor::Fill(notice.CreateChild("Dim").AddComponent<ColorWidget>(Colors::Ink.WithAlpha(0.92f)).Object());
    Caption(notice, key, Text::Outlined(30), {}, TextSize);
    notice.SetActive(false);
    return notice;
}

BannerParts Banner(SceneObject& parent, const std::string& name, int depth, float belowTheTop) {
    constexpr Vector2 BandSize{700, 84};
    PanelWidget& layer = Layer(parent, name, depth);
    auto& band = layer.Object().CreateChild("Band").AddComponent<ColorWidget>(Colors::Ink.WithAlpha(0.88f), BandSize);
    // y runs upwards, so the distance below the top edge is negated.
    Anchor::Pin(band.Object(), Pivot::Top, {0, -belowTheTop});
    LabelWidget& text = Label(band.Object(), "Label", Text::Outlined(22), {}, BandSize - Vector2{40, 12});
    layer.Object().SetActive(false);
    return {layer.Object(), text};
}

} // namespace MTR::Kit
