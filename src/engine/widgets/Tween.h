#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {

/// `Overshoot` runs a little past the end and settles.
enum class Ease { Linear, In, Out, InOut, Overshoot };

/// Runs a factor from 0 to 1 and shows it. A tween plays while it is enabled, which a new one is, and disables
/// itself at the end.
class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    void OnFrame() override;

    /// Both go on from the current factor.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Shows factor 0, facing forwards.
    void ResetToBeginning();

    float Factor() const { return factor; }
    /// Shows it at once.
    void SetFactor(float newFactor);

    Event<> Finished;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    bool followsTimeScale = false;

protected:
    /// `amount` is the eased factor.
    virtual void OnUpdate(float amount, bool isFinished) = 0;

private:
    float factor = 0;
    float waited = 0;
    bool forwards = true;
};

/// A tween from one value to another.
template <class Value>
class ValueTween : public Tween {
public:
    ValueTween(Value from, Value to, float seconds, Ease curve = Ease::Linear) : from(from), to(to) {
        duration = seconds;
        ease = curve;
    }

    Value from;
    Value to;
};

/// Fades its object's widget; if that is a panel, with everything in it.
class AlphaTween : public ValueTween<float> {
public:
    using ValueTween::ValueTween;

private:
    void OnUpdate(float amount, bool isFinished) override;
};

class ScaleTween : public ValueTween<float> {
public:
    using ValueTween::ValueTween;

private:
    void OnUpdate(float amount, bool isFinished) override;
};

/// Between two local positions.
class PositionTween : public ValueTween<Vector2> {
public:
    using ValueTween::ValueTween;

private:
    void OnUpdate(float amount, bool isFinished) override;
};

/// Degrees, anticlockwise.
class RotationTween : public ValueTween<float> {
public:
    using ValueTween::ValueTween;

private:
    void OnUpdate(float amount, bool isFinished) override;
};

} // namespace Vantor
