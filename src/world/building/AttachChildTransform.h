#pragma once

#include "core/Namespaces.h"
#include "engine/scene/SceneObject.h"

namespace KestrelEngine {

enum class SpriteAlignment {
    Center,
    TopLeft,
    TopCenter,
    TopRight,
    LeftCenter,
    RightCenter,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Custom
};

namespace Extensions {

/// Hangs `child` just in front of `parent`, on that point of the parent's sprite, measured in its pixels from the
/// middle of its bottom edge. `Custom` is the parent's own position.
void AttachChildTransform(SceneObject& parent, SceneObject& child, SpriteAlignment alignment);

} // namespace Extensions
} // namespace KestrelEngine
