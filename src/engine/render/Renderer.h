#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace Vantor {

class DrawList;

/// Something drawn in the world while it is active and enabled: a larger world z first, and at equal z in the order
/// of creation. A subclass that overrides the activation moments must call these.
class Renderer : public Component {
public:
    Renderer();

    /// In the object's own space. Nothing is drawn outside it.
    virtual Rect LocalBounds() const = 0;
    /// Called when the camera can see the bounds. The list's view is the world.
    virtual void Draw(DrawList& list) = 0;

    /// In the world, whether it is enabled or not.
    Bounds bounds() const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Rendering;

    std::uint32_t serial;
    std::size_t slot = 0;
};

} // namespace Vantor
