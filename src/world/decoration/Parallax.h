#pragma once

#include "core/Namespaces.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace KestrelEngine {

/// Moves a layer with the island's camera, so that it seems further away or nearer than the ground.
class Parallax : public Component {
public:
    /// Unless it is set before the first frame, where the object stands then.
    Vector3 defaultPosition() const { return _defaultPosition; }
    void SetDefaultPosition(Vector3 position);

    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// 1 stays with the ground and 0 with the camera.
    Vector2 speed{1, 1};
    Vector2 pivot{0.5f, 0.5f};

private:
    bool defaultPositionSet = false;
    Vector3 _defaultPosition;
};

} // namespace KestrelEngine
