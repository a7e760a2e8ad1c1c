#pragma once

#include "engine/scene/SceneObject.h"

namespace Vantor {

/// Eases its object to a local position, then disables itself.
class Spring : public Component {
public:
    /// `strength`: the distance left falls by a factor of e this many times a second.
    static Spring& Begin(SceneObject& object, Vector3 target, float strength);

    void OnFrame() override;

private:
    Vector3 target;
    float strength = 0;
};

} // namespace Vantor
