#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Vantor {

/// A shape in its object's own space that can be hit while it is active and enabled.
class Collider2D : public Component {
public:
    /// All colliders at a world point, in the order they were activated.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);

    bool OverlapPoint(Vector2 worldPoint) const;
    /// In the world.
    Bounds bounds() const;
    /// Whether the two world bounds touch.
    bool Intersects(const Collider2D& other) const;

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    virtual Rect LocalBounds() const = 0;
    virtual bool Contains(Vector2 localPoint) const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const Rect& area) : offset(area.Center()), size(area.Size()) {}

    /// Of the box's centre.
    Vector2 offset;
    Vector2 size{1, 1};

protected:
    Rect LocalBounds() const override;
    bool Contains(Vector2 localPoint) const override;
};

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vector2> points) : points(std::move(points)) {}

    /// The outline, either way round; it need not be convex.
    std::vector<Vector2> points;

protected:
    Rect LocalBounds() const override;
    bool Contains(Vector2 localPoint) const override;
};

} // namespace Vantor
