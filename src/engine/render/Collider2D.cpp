/*
 * Answers which active colliders lie under a world point. Colliders enter a process-wide list on
 * activation and leave it on deactivation; a query tests the world box first, then takes the point
 * into local space for the exact shape.
 */
#include "engine/render/Collider2D.h"

#include "engine/base/Process.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {
namespace {

struct Colliders {
    std::vector<Collider2D*> active;
};

} // namespace

std::vector<Collider2D*> Collider2D::OverlapPointAll(Vector2 worldPoint) {
    // A copy, so that dropping the misses leaves the shared list alone.
    std::vector<Collider2D*> hits = Process::State<Colliders>().active;
    std::erase_if(hits, [&](const Collider2D* collider) { return !collider->OverlapPoint(worldPoint); });
    return hits;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    // The box comes first because it also rules out an object scaled to nothing, which has no inverse.
    return bounds().Area().Contains(worldPoint) && Contains(Object().ToWorld().InversePoint(worldPoint).XY());
}

Bounds Collider2D::bounds() const {
    return Bounds::Around(Object().ToWorld().Box(LocalBounds()), Object().Position().z);
}

bool Collider2D::Intersects(const Collider2D& other) const {
    // Compares upright boxes, so two rotated shapes can intersect here without touching.
    return bounds().Area().Overlaps(other.bounds().Area());
}

void Collider2D::OnActivate() {
    Process::State<Colliders>().active.push_back(this);
}

void Collider2D::OnDeactivate() {
    std::erase(Process::State<Colliders>().active, this);
}

Rect BoxCollider2D::LocalBounds() const {
    return Rect::Between(offset - size / 2, offset + size / 2);
}

bool BoxCollider2D::Contains(Vector2 localPoint) const {
    return LocalBounds().Contains(localPoint);
}

Rect PolygonCollider2D::LocalBounds() const {
    if (points.empty())
        return {};
    // Starts at the first point so that the origin is not drawn into the box.
    Rect box{points.front().x, points.front().y};
    for (const Vector2 point : points)
        box = box.Union({point.x, point.y});
    return box;
}

// Counts the edges to the right of the point; an odd number means inside. In a square from (0, 0)
// to (2, 2), the point (1, 1) has one, at x = 2.
bool PolygonCollider2D::Contains(Vector2 localPoint) const {
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % points.size()];
        // The strict test on both ends skips level edges, which would divide by zero, and counts a
        // corner shared by a rising pair of edges once.
        if ((a.y > localPoint.y) != (b.y > localPoint.y) &&
            localPoint.x < a.x + (b.x - a.x) * (localPoint.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

} // namespace Vantor
