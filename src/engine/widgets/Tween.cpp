/*
 * Each enabled frame past the delay moves a linear factor towards 0 or 1, eases it and hands the
 * result to the subclass's `OnUpdate`. `SetFactor` is the path for every update but the last of a
 * `Once` run, which `OnFrame` sends itself so that it can pass `isFinished` as true.
 */
#include "engine/widgets/Tween.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Widget.h"

namespace Vantor {
namespace {

float Eased(Ease ease, float t) {
    constexpr float Swing = 1.7f;
    const float left = 1 - t;
    switch (ease) {
    case Ease::In:
        return t * t;
    case Ease::Out:
        return 1 - left * left;
    case Ease::InOut:
        return t * t * (3 - 2 * t);
    case Ease::Overshoot:
        // Rises to about 1.1 near t = 0.58, then falls back to 1.
        return 1 - left * left * ((Swing + 1) * left - Swing);
    case Ease::Linear:
        break;
    }
    return t;
}

/// Not clamped, so that an overshoot shows.
template <class Value>
Value Mix(Value from, Value to, float amount) {
    return from * (1 - amount) + to * amount;
}

} // namespace

void Tween::OnFrame() {
    const float elapsed = followsTimeScale ? Time::Delta() : Time::UnscaledDelta();
    if (waited < delay) {
        waited += elapsed;
        return;
    }
    const float step = duration > 0 ? elapsed / duration : 1;
    const float next = forwards ? factor + step : factor - step;
    if (next > 0 && next < 1)
        return SetFactor(next);
    // Keeps what ran past the end: 1.25 goes on at 0.25, and in reverse -0.25 at 0.75.
    if (style == Style::Loop)
        return SetFactor(next - std::floor(next));
    // Still at the starting end, as when no time has passed at factor 0: nothing has finished.
    if (forwards ? next < 1 : next > 0)
        return;
    if (style == Style::PingPong) {
        forwards = !forwards;
        return SetFactor(next);
    }
    // Disabled before `Finished`, so a handler that calls `Play` starts a run that stays enabled.
    factor = forwards ? 1 : 0;
    SetEnabled(false);
    OnUpdate(factor, true);
    Finished();
}

void Tween::Play(bool forward) {
    forwards = forward;
    waited = 0;
    SetEnabled(true);
    SetFactor(factor);
}

void Tween::ResetToBeginning() {
    forwards = true;
    waited = 0;
    SetFactor(0);
}

void Tween::SetFactor(float newFactor) {
    factor = std::clamp(newFactor, 0.f, 1.f);
    OnUpdate(Eased(ease, factor), false);
}

void AlphaTween::OnUpdate(float amount, bool) {
    if (auto* widget = Object().GetComponent<Widget>())
        widget->SetAlpha(Lerp(from, to, amount));
}

void ScaleTween::OnUpdate(float amount, bool) {
    Object().SetLocalScale(Vector2{1, 1} * Mix(from, to, amount));
}

void PositionTween::OnUpdate(float amount, bool) {
    Object().SetLocalPosition({Mix(from, to, amount), Object().LocalPosition().z});
}

void RotationTween::OnUpdate(float amount, bool) {
    Object().SetLocalRotation(Mix(from, to, amount));
}

} // namespace Vantor
