/*
 * Moves its object a share of the remaining way each frame, unaffected by the time scale.
 */
#include "engine/widgets/Spring.h"

#include "engine/scene/Time.h"

namespace Vantor {

Spring& Spring::Begin(SceneObject& object, Vector3 target, float strength) {
    // Beginning again on the same object redirects its one spring.
    auto& spring = object.GetOrAddComponent<Spring>();
    spring.target = target;
    spring.strength = strength;
    spring.SetEnabled(true);
    return spring;
}

void Spring::OnFrame() {
    constexpr float ArrivedDistance = 0.1f;
    const Vector3 next = Lerp(Object().LocalPosition(), target, 1 - std::exp(-strength * Time::UnscaledDelta()));
    // The easing alone would never arrive, so within this distance it snaps to the target.
    const bool arrived = (target - next).Length() < ArrivedDistance;
    Object().SetLocalPosition(arrived ? target : next);
    SetEnabled(!arrived);
}

} // namespace Vantor
