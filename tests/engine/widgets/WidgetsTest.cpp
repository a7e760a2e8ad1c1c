/*
 * Plays the widgets as a user would: the fixture turns interface points into window pixels, posts
 * mouse input and runs frames until it has taken effect. Buttons made by the fixture append their
 * names to one string, which shows which were clicked and in what order. Other tests take
 * screenshots and check single pixels, or compare positions worked out from the window's size.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/ColorWidget.h"
#include "engine/widgets/ContentFitter.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/ProgressBarWidget.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SliderWidget.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/WidgetQuery.h"
#include "engine/widgets/WidgetRoot.h"
#include "support/EngineTest.h"

namespace Vantor {
namespace {

// Logs a press as "v" and a release as "^", so "v^" is one complete press.
struct PressLog : Component, IPressListener {
    void OnPress(bool isDown) override { text += isDown ? "v" : "^"; }
    std::string text;
};

/// Points are interface units, on a window that has two pixels to each.
class WidgetsTest : public Testing::EngineTest {
protected:
    WidgetsTest() { Screen::SetSize(2048, 1536); }

    ButtonWidget& AddButton(SceneObject& parent, const std::string& name, Vector2 at, Color color = {}) {
        SceneObject& object = parent.CreateChild(name, at);
        object.AddComponent<ColorWidget>(color, Vector2{100, 50});
        auto& button = object.AddComponent<ButtonWidget>();
        // Captures the name by value, because the handler outlives the parameter.
        button.Clicked.Add([this, name] { clicks += name; });
        return button;
    }

    /// Ten buttons of 50, "0" to "9", behind a window of 200.
    ScrollView& AddList() {
        SceneObject& object = root.CreateChild("List");
        object.AddComponent<PanelWidget>(Vector2{100, 200});
        auto& view = object.AddComponent<ScrollView>();
        view.content = object.CreateChild("Content");
        for (int i = 0; i < 10; ++i)
            AddButton(*view.content, std::to_string(i), {});
        // All buttons start at the same point; the layout spreads them over 500 units. Resetting
        // comes after it, so the list starts from its laid-out extent, with 500 - 200 = 300 units
        // left to scroll.
        view.content->AddComponent<GridLayout>(Vector2{100, 50}, GridLayout::Direction::Down).Reposition();
        view.ResetPosition();
        return view;
    }

    void MoveTo(Vector2 point) {
        // Interface points count from the window's centre: {40, 20} becomes {1104, 808} at 2048 by
        // 1536. The fixed factor of 2 is right only while a unit is two pixels.
        Input::PostMouseMove(point * 2 + Screen::Size() / 2);
        RunFrames(2);
    }
    void SetPressed(bool down) {
        Input::PostMouseButton(MouseButton::Left, down);
        // Running frames after each change keeps press and release in separate frames.
        RunFrames(2);
    }
    void Click(Vector2 point) {
        MoveTo(point);
        SetPressed(true);
        SetPressed(false);
    }

    // Initialised after the engine base but before the constructor's body, so the root already
    // exists when the window gets its size.
    SceneObject& root = SceneObject::Create("Root").AddComponent<WidgetRoot>().Object();
    std::string clicks;
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenEnabledAndReleasedOverIt) {
    ButtonWidget& button = AddButton(root, "a", {});
    MoveTo({40, 20});
    EXPECT_EQ(button.State(), ButtonState::Hover);
    SetPressed(true);
    EXPECT_EQ(button.State(), ButtonState::Pressed);
    // The button reaches 50 units to either side, so the pointer is now 10 units off it and the
    // release must not click.
    MoveTo({60, 20});
    SetPressed(false);
    EXPECT_EQ(button.State(), ButtonState::Normal);

    button.SetEnabled(false);
    Click({});
    EXPECT_EQ(clicks, "");
    button.SetEnabled(true);
    Click({});
    // Both phases of the touch are posted before a frame runs, so a tap shorter than a frame must
    // still click. It adds the second "a" to that of the mouse.
    Input::PostTouch({3, Screen::Size() / 2, TouchPhase::Began});
    Input::PostTouch({3, Screen::Size() / 2, TouchPhase::Ended});
    RunFrames(3);
    EXPECT_EQ(clicks, "aa");
}

TEST_F(WidgetsTest, TheDeepestPanelTakesThePressAndOnlyMissesGoUnhandled) {
    auto& world = SceneObject::Create("World").AddComponent<PressLog>();
    PointerRouter::Current().SetUnhandledPressReceiver(&world.Object());
    auto& front = root.CreateChild("Front").AddComponent<PanelWidget>();
    front.depth = 10;
    AddButton(front.Object(), "front", {});
    const ButtonWidget& back = AddButton(root, "back", {});

    Click({});
    // A panel that is not interactive still covers what lies behind it: this click reaches neither
    // button, nor does it count as unhandled.
    front.interactive = false;
    Click({});
    EXPECT_EQ(clicks, "front");
    EXPECT_EQ(world.text, "");
    std::string whyNot;
    EXPECT_FALSE(WidgetQuery::TapPoint(back.Object(), whyNot));
    EXPECT_EQ(whyNot, "it is covered by /Root/Front/front");

    // A pan of the island goes on across a button.
    front.Object().SetActive(false);
    // Starts beside the button, so the press goes to the world. The release then belongs to the
    // world as well, though it happens over the button.
    MoveTo({200, 0});
    SetPressed(true);
    MoveTo({});
    EXPECT_EQ(back.State(), ButtonState::Normal);
    SetPressed(false);
    EXPECT_EQ(world.text, "v^");
    EXPECT_EQ(clicks, "front");
}

TEST_F(WidgetsTest, DraggingAListFromAButtonScrollsItWithoutAClick) {
    const ScrollView& list = AddList();
    // The window ends at -100, while the fifth button is centred at 75 - 4 * 50 = -125 and lies
    // wholly below it.
    Click({0, -125});
    EXPECT_EQ(clicks, "") << "the fifth button is clipped away";

    MoveTo({0, -75});
    SetPressed(true);
    MoveTo({0, 75});
    // Holding still before the release keeps the speed of the drag from adding to the distance
    // scrolled.
    RunSeconds(0.5);
    SetPressed(false);
    RunSeconds(1);
    EXPECT_EQ(clicks, "");
    // The drag covers 150 of the 300 units there are to scroll. The button now at 75 is the one
    // that lay 150 lower, which is "3".
    EXPECT_NEAR(list.Value(), 0.5f, 0.001f);
    Click({0, 75});
    EXPECT_EQ(clicks, "3");
}

TEST_F(WidgetsTest, AListComesToRestInsideItsEnds) {
    const ScrollView& list = AddList();
    const float start = list.content->LocalPosition().y;
    // Puts the pointer over the list, so that the wheel turns it.
    MoveTo({});
    Input::PostWheel({0, -50});
    RunSeconds(1);
    EXPECT_NEAR(list.content->LocalPosition().y, start + 300, 0.1f);

    SetPressed(true);
    // Pulls 600 units, twice the scroll range, so the list is dragged well past its start and has
    // to come back after the release.
    for (float y = 0; y > -700; y -= 100)
        MoveTo({0, y});
    SetPressed(false);
    RunSeconds(2);
    EXPECT_NEAR(list.content->LocalPosition().y, start, 0.1f);
}

TEST_F(WidgetsTest, PanelsClipAndFadeWhatIsDrawn) {
    auto& panel = root.CreateChild("Panel").AddComponent<PanelWidget>(Vector2{20, 20});
    panel.clips = true;
    panel.SetAlpha(0.5f);
    AddButton(panel.Object(), "red", {}, Color::Hex(0xff0000));
    const Image picture = TakeScreenshot();
    // The panel is 40 pixels wide and ends 20 from the centre: a pixel 19 away shows red at half
    // strength, one 21 away none, although the button reaches further.
    EXPECT_NEAR(ToColor(picture.At(1024 + 19, 768)).r, 0.5f, 0.02f);
    EXPECT_EQ(ToColor(picture.At(1024 + 21, 768)).r, 0);
}

TEST_F(WidgetsTest, AnchorsFollowTheWindow) {
    auto& bar = root.CreateChild("Bar").AddComponent<Widget>();
    Anchor::Fill(bar.Object(), Margins::All(10));
    SceneObject& corner = bar.Object().CreateChild("Corner");
    Anchor::Pin(corner, Pivot::TopRight, {-2, -4});
    // The window is 1024 by 768 units. From half of that go the margin of 10 and the pin's offset:
    // 512 - 10 - 2 = 500 and 384 - 10 - 4 = 370.
    EXPECT_EQ(corner.Position().XY(), (Vector2{500, 370}));

    Screen::SetSize(3072, 1536);
    RunFrames();
    EXPECT_EQ(corner.Position().XY(), (Vector2{756, 370}));
    Screen::SetSize(512, 1000);
    RunFrames();
    // The width stays at 1024 units over 512 pixels, so the 1000 pixels of height make 2000 units:
    // 1000 - 10 - 4 = 986.
    EXPECT_EQ(corner.Position().XY(), (Vector2{500, 986})) << "a narrow window keeps the width";
}

TEST_F(WidgetsTest, AFitterSurroundsItsContent) {
    SceneObject& content = root.CreateChild("Content");
    AddButton(content, "a", {0, 0});
    AddButton(content, "b", {100, -50});
    auto& fitter = root.CreateChild("Background").AddComponent<ContentFitter>();
    fitter.content = content;
    fitter.padding = Margins::All(5);
    fitter.Fit();
    // The buttons together span -50 to 150 across and -75 to 25 in height. Padding of 5 on each
    // side gives 210 by 110 from {-55, -80}.
    EXPECT_EQ(fitter.Object().GetComponent<Widget>()->WorldRect(), (Rect{-55, -80, 210, 110}));
}

TEST_F(WidgetsTest, ALabelFollowsItsKeyAndShowsOtherTextLiterally) {
    Localization::LoadCsv("Key,English,German\nyes,Yes,Ja\n");
    auto& label = root.CreateChild("Label").AddComponent<LabelWidget>(TextStyle{}, Vector2{200, 40});
    label.SetKey("yes");
    EXPECT_EQ(label.Text(), "Yes");
    Localization::SetLanguage("German");
    EXPECT_EQ(label.Text(), "Ja");

    // Setting a text replaces the key, so the change of language below leaves the label alone. Its
    // brackets show as written, unlike those given to SetMarkup.
    label.SetText("[b]Sam");
    Localization::SetLanguage("English");
    EXPECT_EQ(label.Text(), "[b]Sam");
    label.SetMarkup("[b]Sam");
    EXPECT_EQ(label.Text(), "Sam");
}

TEST_F(WidgetsTest, ATweenIgnoresTheTimeScaleAndTurnsBackFromWhereItIs) {
    // A tween that followed this scale would be over after 0.2 seconds and fail the first check at
    // 0.5.
    Time::SetScale(5);
    auto& widget = root.CreateChild("Fading").AddComponent<Widget>();
    auto& tween = widget.Object().AddComponent<AlphaTween>(0.f, 1.f, 1.f);
    int finished = 0;
    tween.Finished.Add([&] { ++finished; });
    RunSeconds(0.5);
    EXPECT_NEAR(widget.Alpha(), 0.5f, 0.03f);
    tween.PlayReverse();
    RunSeconds(0.25);
    EXPECT_NEAR(widget.Alpha(), 0.25f, 0.03f);
    RunSeconds(1);
    EXPECT_EQ(widget.Alpha(), 0);
    // The forward run was turned round before its end, so just the reverse run reports that it
    // finished.
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetsTest, AFieldTakesWholeCharactersWhileItHasTheFocus) {
    auto& label = root.CreateChild("Field").AddComponent<LabelWidget>(TextStyle{}, Vector2{200, 40});
    auto& input = label.Object().AddComponent<TextInput>();
    input.label = label;
    input.isPassword = true;
    input.characterLimit = 3;
    const auto type = [this](const char* text) {
        Input::PostText(text);
        RunFrames(2);
    };

    // Typed before the click gives the field its focus, so it must not appear in the value.
    type("x");
    Click({});
    type("a\n海港city");
    // The line break is dropped and the limit of 3 counts characters, not bytes, so both Chinese
    // characters fit and "city" is cut off. Backspace then removes a whole character.
    EXPECT_EQ(input.Value(), "a海港");
    Input::PostKey(Key::Backspace);
    RunFrames(2);
    // The field reaches 100 units to either side, so this click lands outside and takes the focus
    // away before "y" is typed.
    Click({300, 0});
    type("y");
    EXPECT_EQ(input.Value(), "a海");
    EXPECT_EQ(label.Text(), "••");
    EXPECT_FALSE(Input::IsTextEntryActive());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerWithinItsTrack) {
    auto& slider =
        root.CreateChild("Slider").AddComponent<Widget>(Vector2{200, 20}).Object().AddComponent<SliderWidget>();
    MoveTo({-50, 0});
    SetPressed(true);
    // The track runs from -100 to 100, so -50 is a quarter of the way. While the press lasts, the
    // pointer may leave the track in both directions, and the value stops at 1.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    MoveTo({400, 100});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(WidgetsTest, ABarFillsItsShareOfTheTrackAndNothingAtZero) {
    // A round-ended fill: its ends alone are 16 of the 200 pixels of the track.
    Image ends(12, 12, 0xffff0000);
    const Sprite fill({"", Texture::FromImage(ends), {0, 0, 12, 12}, {}, 1, {4, 4, 4, 4}});
    SceneObject& track = root.CreateChild("Track");
    track.AddComponent<Widget>(Vector2{100, 12});
    auto& bar = track.AddComponent<ProgressBarWidget>();
    bar.foreground = track.CreateChild("Fill").AddComponent<SpriteWidget>("", Vector2{100, 12});
    bar.foreground->SetSprite(fill);

    struct Case {
        float value;
        int pixels;
    };
    // The track of 100 units is 200 pixels wide, so 0.005 is one pixel and 0.02 is four. Both are
    // narrower than the fill's two ends, which must not widen the bar.
    for (const Case test : {Case{0, 0}, Case{0.005f, 1}, Case{0.02f, 4}, Case{0.5f, 100}, Case{1, 200}}) {
        bar.SetValue(test.value);
        const Image picture = TakeScreenshot();
        int lit = 0;
        // Counts red pixels along the row through the window's middle, where the track lies.
        for (int x = 0; x < picture.width; ++x)
            lit += ToColor(picture.At(x, 768)).r > 0 ? 1 : 0;
        EXPECT_NEAR(lit, test.pixels, 1) << "at " << test.value;
    }
}

} // namespace
} // namespace Vantor
