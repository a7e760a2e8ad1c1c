#pragma once

#include "engine/base/Event.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// What an `Animation` plays. An empty curve leaves its property alone.
struct AnimationClip {
    /// Until the last frame and the last key are over.
    double Length() const;

    /// Shown in turn by the object's `SpriteRenderer`.
    std::vector<Sprite> frames;
    float framesPerSecond = 12;
    /// The object's local transform. To move something about a place of its own, animate a child.
    AnimationCurve x;
    AnimationCurve y;
    AnimationCurve scaleX;
    AnimationCurve scaleY;
    AnimationCurve rotation;
    /// Of the object's `SpriteRenderer`.
    AnimationCurve alpha;
    bool loops = false;
};

/// Plays a clip on its object, in engine time.
class Animation : public Component {
public:
    Animation() = default;
    explicit Animation(AnimationClip clip) : clip(std::move(clip)) {}

    /// From `startTime` seconds into the clip, which shows at once.
    void Play(double startTime = 0);
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    void OnCreate() override;
    void OnFrame() override;

    AnimationClip clip;
    bool playAutomatically = true;
    float speed = 1;
    /// A clip that does not loop has reached its end.
    Event<> Finished;

private:
    void Show() const;

    double time = 0;
    bool playing = false;
};

} // namespace Vantor
