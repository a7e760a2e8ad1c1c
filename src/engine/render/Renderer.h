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

protected:
    /// A subclass that calls `BoundsChanged` whenever its local bounds may have changed is culled through the index
    /// of still renderers once it stops changing; any other is tested every frame.
    explicit Renderer(bool reportsBoundsChanges);
    void BoundsChanged();

private:
    friend class Rendering;

    void OnTransformChanged() override;

    std::uint32_t serial;
    bool reportsBoundsChanges = false;
    /// In the index of still renderers, in these cells (inclusive).
    bool settled = false;
    /// Since the last cull.
    bool changed = false;
    std::uint64_t seenInCull = 0;
    /// While settled: its box in the world and its place in the order of drawing, which cannot change unreported.
    Rect box;
    std::uint64_t order = 0;
    struct {
        int left, bottom, right, top;
    } cells{};
    std::size_t slot = 0; // among the loose ones, when not settled
};

} // namespace Vantor
