#pragma once

#include "core/Namespaces.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace KestrelEngine {

/// Gives a decorative object a random place and size within bounds, once, at its first frame.
class Randomizer : public Component {
public:
    Vector3 minPosition;
    Vector3 maxPosition;
    bool randomizeX = true;
    bool randomizeY = true;
    bool randomizeZ = true;

    Vector3 minScale{1, 1, 1};
    Vector3 maxScale{1, 1, 1};
    bool randomizeScaleX = true;
    bool randomizeScaleY = true;
    bool randomizeScaleZ = true;
    /// The scale axes share the first value drawn.
    bool maintainAspect = true;

    void OnFirstFrame() override { Randomize(); }

    void Randomize();
    void MinimizeX();

private:
    void RandomizePosition();
    void RandomizeScale();
};

} // namespace KestrelEngine
