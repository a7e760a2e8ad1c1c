/*
 * Scrolls by moving the local position of `content`; no separate offset is stored. Range and
 * offset are measured from the widgets' bounds whenever they are needed, so they follow content
 * that grows or shrinks. Drags move the content at once and feed a smoothed velocity, while wheel
 * notches fill a distance that is worked off over several frames. When nothing is dragged, the
 * late frame adds up glide, wheel and the pull back from beyond the ends. Every move ends in
 * `MoveBy`, which raises `Scrolled`.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Time.h"

#include <utility>

namespace Vantor {
namespace {

constexpr float UnitsPerNotch = 110;
/// How much of a drag beyond the end the content follows.
constexpr float OvershootGive = 0.35f;
constexpr float SlowestGlide = 12;
// An eased move never quite arrives, so the last bit is taken in one step.
constexpr float SettledDistance = 0.5f;

// Rates of decay, per second.
constexpr float GlideFriction = 4;
// Far stronger than the glide's, so that a fling dies soon after it passes the end.
constexpr float OvershootFriction = 40;
constexpr float SpringRate = 16;
constexpr float VelocitySmoothing = 30;

// The share that decays in this frame, which keeps the pace the same at any frame rate. A rate of
// 16 over a sixtieth of a second gives about 0.23.
float ShareGone(float rate) {
    return 1 - std::exp(-rate * Time::UnscaledDelta());
}

/// This frame's part of an eased move.
float StepOf(float distance) {
    return std::abs(distance) < SettledDistance ? distance : distance * ShareGone(SpringRate);
}

} // namespace

void ScrollView::OnCreate() {
    Object().GetOrAddComponent<PanelWidget>().clips = true;
}

void ScrollView::OnDeactivate() {
    Stop();
    dragging = false;
}

void ScrollView::OnLateFrame() {
    if (dragging) {
        // Avoids dividing by zero; the distance dragged waits for the next frame with a delta. A
        // finger held still feeds in zeros, so letting go after a pause gives no glide.
        if (Time::UnscaledDelta() > 0)
            velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0) / Time::UnscaledDelta(),
                            ShareGone(VelocitySmoothing));
        return;
    }
    const float overshoot = Overshoot();
    velocity *= 1 - ShareGone(overshoot == 0 ? GlideFriction : OvershootFriction);
    if (std::abs(velocity) < SlowestGlide)
        velocity = 0;
    const float wheelStep = StepOf(wheelDistanceLeft);
    wheelDistanceLeft -= wheelStep;
    MoveBy(velocity * Time::UnscaledDelta() + wheelStep - StepOf(overshoot));
}

ScrollView::Stretch ScrollView::Along(const Rect& rect) const {
    // Y grows upwards but the list runs down, so the top edge is negated: a top at -20 starts at
    // 20.
    return movement == Movement::Horizontal ? Stretch{rect.x, rect.width} : Stretch{-rect.Max().y, rect.height};
}

ScrollView::Stretch ScrollView::View() const {
    const auto* panel = Object().GetComponent<Widget>();
    const Stretch whole = Along(panel ? panel->LocalRect() : Rect{});
    return {whole.start + padding, whole.length - 2 * padding};
}

ScrollView::Stretch ScrollView::Content() const {
    const auto bounds = content ? Widget::BoundsOf(*content, Object()) : std::nullopt;
    // Content without bounds counts as exactly filling the view, so range and offset are 0.
    return bounds ? Along(*bounds) : View();
}

float ScrollView::Value() const {
    const float range = Range();
    return range > 0 ? std::clamp(Offset() / range, 0.f, 1.f) : fittedValue;
}

void ScrollView::SetValue(float value) {
    Stop();
    fittedValue = std::clamp(value, 0.f, 1.f);
    // The range is negative for content that fits. A view of 300 with content of 100 has -200, so
    // a value of 0.5 gives an offset of -100: 100 free on either side.
    MoveBy(fittedValue * Range() - Offset());
}

float ScrollView::VisibleFraction() const {
    return ContentFits() ? 1 : View().length / Content().length;
}

float ScrollView::Overshoot() const {
    constexpr float Rounding = 0.01f;
    const float range = Range();
    const float offset = Offset();
    // Content that fits rests where `fittedValue` puts it, and anything off that place counts as
    // overshoot.
    const float overshoot = offset - (range > 0 ? std::clamp(offset, 0.f, range) : fittedValue * range);
    return std::abs(overshoot) < Rounding ? 0 : overshoot;
}

void ScrollView::RestrictWithinBounds() {
    MoveBy(-Overshoot());
}

void ScrollView::Reveal(const SceneObject& object) {
    const auto bounds = Widget::BoundsOf(object, Object());
    if (!bounds)
        return;
    const Stretch item = Along(*bounds);
    const Stretch view = View();
    Stop();
    // With a view from 0 to 100, an item from 120 to 150 moves it by 50. One before the view gives
    // a negative step, and for one longer than the view the start wins over the end.
    MoveBy(std::min(item.start - view.start, std::max(0.f, item.start + item.length - view.start - view.length)));
}

void ScrollView::BeginDrag() {
    Stop();
    dragging = true;
}

void ScrollView::Drag(Vector2 worldDelta) {
    const float distance = movement == Movement::Horizontal ? -worldDelta.x : worldDelta.y;
    // Counts the pointer's full way, before the give at the ends reduces it.
    draggedThisFrame += distance;
    MoveBy(Overshoot() == 0 ? distance : distance * OvershootGive);
}

void ScrollView::EndDrag() {
    dragging = false;
}

void ScrollView::Wheel(float notches) {
    if (ContentFits())
        return;
    velocity = 0;
    // Notches add to what is still left to go. The clamp ends the move exactly at either end, so
    // the wheel never overshoots.
    wheelDistanceLeft = std::clamp(wheelDistanceLeft - notches * UnitsPerNotch, -Offset(), Range() - Offset());
}

void ScrollView::MoveBy(float distance) {
    if (distance == 0 || !content || movement == Movement::None)
        return;
    const Vector3 step = movement == Movement::Horizontal ? Vector3{-distance, 0} : Vector3{0, distance};
    content->SetLocalPosition(content->LocalPosition() + step);
    Scrolled();
}

void ScrollView::Stop() {
    velocity = draggedThisFrame = wheelDistanceLeft = 0;
}

} // namespace Vantor
