/*
 * Advances a clip's time each frame and writes the values for that time to the object's transform
 * and sprite renderer. `Play` and `OnFrame` both set `time` and then call `Show`, which reads it
 * but never changes it.
 */
#include "engine/render/Animation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Vantor {

double AnimationClip::Length() const {
    return std::max({double(frames.size()) / framesPerSecond, x.EndTime(), y.EndTime(), scaleX.EndTime(),
                     scaleY.EndTime(), rotation.EndTime(), alpha.EndTime()});
}

void Animation::OnCreate() {
    // A `Play` made before creation keeps its start time.
    if (playAutomatically && !playing)
        Play();
}

void Animation::Play(double startTime) {
    time = startTime;
    playing = true;
    Show();
}

void Animation::OnFrame() {
    if (!playing)
        return;
    time += Time::Delta() * speed;
    const double length = clip.Length();
    // In a clip of 2 seconds, 2.3 wraps to 0.3. A length of 0 is left out because `fmod` would
    // give NaN.
    if (clip.loops && length > 0)
        time = std::fmod(time, length);
    playing = clip.loops || time < length;
    Show();
    // Comes last, so a handler sees the final pose and can call `Play` again without being
    // overwritten.
    if (!playing)
        Finished();
}

void Animation::Show() const {
    const auto valueOr = [this](const AnimationCurve& curve, float current) {
        return curve.IsEmpty() ? current : curve.Evaluate(time);
    };
    SceneObject& object = Object();
    const Vector3 position = object.LocalPosition();
    object.SetLocalPosition({valueOr(clip.x, position.x), valueOr(clip.y, position.y), position.z});
    object.SetLocalScale({valueOr(clip.scaleX, object.LocalScale().x), valueOr(clip.scaleY, object.LocalScale().y)});
    object.SetLocalRotation(valueOr(clip.rotation, object.LocalRotation()));

    if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
        renderer->color.a = valueOr(clip.alpha, renderer->color.a);
        const double lastFrame = double(clip.frames.size()) - 1;
        // The clamp holds the last picture: 24 frames at 12 a second give index 24 at 2 seconds,
        // which becomes 23.
        if (lastFrame >= 0)
            renderer->SetSprite(clip.frames[std::size_t(std::clamp(time * clip.framesPerSecond, 0.0, lastFrame))]);
    }
}

} // namespace Vantor
