/*
 * Shows a full-screen countdown and reports back if it runs out. `Play` creates an object that
 * holds the component, `OnCreate` builds the widgets, and `OnFrame` refreshes them from the time
 * elapsed since `startTime`. The countdown's end, the button and the back key all lead to `Close`,
 * but only the countdown's end runs `watched`.
 */
#include "platform/desktop/VideoStandIn.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/ColorWidget.h"
#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/PanelWidget.h"
#include "engine/widgets/WidgetRoot.h"

namespace Vantor {
namespace {

constexpr int AboveEverything = 10'000;
constexpr Vector2 BarSize{520, 10};
/// The smallest button; a longer name widens it, on one line.
constexpr Vector2 ButtonSize{320, 60};
constexpr float ButtonPadding = 28;
constexpr float ButtonTextHeight = 40;
constexpr float TextWidth = 760;

constexpr Color Backdrop = Color::Hex(0x10283c);
constexpr Color Surface = Color::Hex(0x2a4a63);
constexpr Color Accent = Color::Hex(0xffc845);
constexpr TextStyle TitleStyle{.size = 40, .bold = true};
constexpr TextStyle NoteStyle{.size = 24, .color = Color::Hex(0xb9d2e4)};
constexpr TextStyle CountdownStyle{.size = 128, .color = Accent, .bold = true};
constexpr TextStyle ButtonStyle{.size = 22, .bold = true};

LabelWidget& AddLabel(SceneObject& parent, const char* name, float y, const TextStyle& style, Vector2 size) {
    return parent.CreateChild(name, {0, y}).AddComponent<LabelWidget>(style, size);
}

} // namespace

// While one video is open, a second request is dropped together with its callback, which then
// never runs. The object is kept across scenes so that a scene change does not end the countdown.
void VideoStandIn::Play(Action<> watched) {
    if (!SceneObject::FindAll<VideoStandIn>().empty())
        return;
    SceneObject& object = SceneObject::Create("RewardedVideo");
    object.KeepAcrossScenes();
    object.AddComponent<WidgetRoot>();
    object.AddComponent<VideoStandIn>(std::move(watched));
}

// The order matters: `ShowTimeLeft` needs the start time as well as the two widgets that
// `BuildScreen` stores. Calling it here fills in the countdown before the first `OnFrame`.
void VideoStandIn::OnCreate() {
    startTime = Time::Unscaled();
    Stage::Current().InputPhase.Add(this, &VideoStandIn::TakeBackKey);
    BuildScreen();
    ShowTimeLeft();
}

void VideoStandIn::OnFrame() {
    ShowTimeLeft();
    if (Time::Unscaled() - startTime >= Seconds) {
        Close();
        watched();
    }
}

void VideoStandIn::BuildScreen() {
    SceneObject& panel = Object().CreateChild("Panel");
    panel.AddComponent<PanelWidget>().depth = AboveEverything;
    Anchor::Fill(panel);
    SceneObject& backdrop = panel.CreateChild("Backdrop");
    // Keeps presses beside the button from reaching the game underneath.
    backdrop.AddComponent<ColorWidget>(Backdrop).blocksPresses = true;
    Anchor::Fill(backdrop);

    AddLabel(panel, "Title", 210, TitleStyle, {TextWidth, 64}).SetKey("video_stand_in_title");
    AddLabel(panel, "Note", 135, NoteStyle, {TextWidth, 76}).SetKey("video_stand_in_note");
    countdown = AddLabel(panel, "Countdown", -5, CountdownStyle, {TextWidth, 190});

    // The bar is placed by its left edge, so half its width to the left centres it: it runs from
    // -260 to 260. The progress strip shares that edge and grows to the right.
    SceneObject& bar = panel.CreateChild("Bar", {-BarSize.x / 2, -120});
    bar.AddComponent<ColorWidget>(Surface, BarSize, Pivot::Left);
    progress = bar.CreateChild("Progress").AddComponent<ColorWidget>(Accent, BarSize, Pivot::Left);

    SceneObject& button = panel.CreateChild("CloseVideo", {0, -215});
    auto& face = button.AddComponent<ColorWidget>(Surface, ButtonSize);
    button.AddComponent<ButtonWidget>().Clicked.Add(this, &VideoStandIn::Close);
    // The label may take 760 - 2 * 28 = 704 units, which leaves room for the padding on both
    // sides.
    LabelWidget& name = AddLabel(button, "Label", 0, ButtonStyle, {TextWidth - 2 * ButtonPadding, ButtonTextHeight});
    name.wraps = false;
    name.hug = LabelWidget::Hug::Both;
    name.SetKey("video_stand_in_close");
    // Needs the text set above, since the width is measured from it. A name 300 wide gives a
    // button of 300 + 56 = 356; one 200 wide would give 256, so the minimum of 320 holds.
    face.SetWidth(std::max(ButtonSize.x, name.Width() + 2 * ButtonPadding));
}

// Rounding up keeps 0 off the screen until the time is over. After 4.2 seconds, 10.8 remain: the
// label shows 11 and the strip is 520 * 0.28 = 145.6 wide. The limits hold both at their end
// values if a frame comes late.
void VideoStandIn::ShowTimeLeft() {
    const auto elapsed = float(Time::Unscaled() - startTime);
    countdown->SetText(ToText(std::max(0, Math::CeilToInt(Seconds - elapsed))));
    progress->SetWidth(BarSize.x * Math::Clamp01(elapsed / Seconds));
}

// Closing this way skips `watched`, so no reward is reported.
void VideoStandIn::TakeBackKey() {
    if (!Input::GetKeyDown(Key::Escape))
        return;
    // The screen underneath would take it as a request to quit.
    Input::ConsumeKey();
    Close();
}

void VideoStandIn::Close() {
    Object().SetActive(false);
    Object().Destroy();
}

} // namespace Vantor
