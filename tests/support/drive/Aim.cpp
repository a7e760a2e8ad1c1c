/*
 * Turns objects and world points into screen pixels where a press would really arrive. Widgets are
 * left to `WidgetQuery`; a collider is probed at points spread over its box, and each candidate
 * must be the nearest collider there, on the screen and not under a widget. When nothing fits,
 * `whyNot` carries the reason of the last failed check, which callers put into their errors.
 */
#include "support/drive/Aim.h"

#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/widgets/WidgetQuery.h"
#include "support/drive/Driver.h"

using namespace Vantor;

namespace Testing::Aim {
namespace {

constexpr Vector2 CellSize{100, 50};
/// Shares of a collider's width and height to try, the middle first.
constexpr float Probes[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.08f, 0.92f};

// Of the colliders under the point, the one with the lowest z counts as nearest; null if there are
// none.
const SceneObject* NearestAt(Vector2 worldPoint) {
    const std::vector<Collider2D*> hits = Collider2D::OverlapPointAll(worldPoint);
    const auto nearest = std::ranges::min_element(hits, {}, [](Collider2D* hit) { return hit->Object().Position().z; });
    return nearest == hits.end() ? nullptr : &(*nearest)->Object();
}

std::optional<Vector2> AtCollider(const Collider2D& collider, std::string& whyNot) {
    whyNot = "its collider is switched off";
    if (!collider.IsActiveAndEnabled())
        return {};
    whyNot = "its collider is empty";
    const Rect box = collider.bounds().Area();
    for (const float y : Probes) {
        for (const float x : Probes) {
            // In a box 200 wide and 100 high, the first probe is 100 right and 50 up from its
            // corner, and the next is 70 right at the same height. "Empty" remains the reason only
            // if none of the 49 probes falls inside the shape.
            const Vector2 point = box.Min() + Vector2{box.width * x, box.height * y};
            if (!collider.OverlapPoint(point))
                continue;
            if (const SceneObject* nearest = NearestAt(point); nearest != &collider.Object())
                whyNot = "it is behind " + nearest->Path();
            else if (const auto pixel = At(point, whyNot))
                return pixel;
        }
    }
    return {};
}

} // namespace

std::vector<SceneObject*> Matching(const std::string& nameOrPath) {
    std::vector<SceneObject*> found;
    for (const Component* component : SceneObject::FindAll<Component>()) {
        SceneObject& object = component->Object();
        // An object turns up once for each of its components; comparing with the last one found
        // drops repeats that follow each other. The name is checked first to spare building most
        // paths.
        if (!nameOrPath.ends_with(object.name) || (!found.empty() && found.back() == &object))
            continue;
        // The slash makes the match start at a whole name: "CloseButton" does not find
        // "BigCloseButton".
        if (const std::string path = object.Path(); path == nameOrPath || path.ends_with("/" + nameOrPath))
            found.push_back(&object);
    }
    return found;
}

std::optional<Vector2> At(const SceneObject& object, std::string& whyNot) {
    // An object with both a widget and a collider is judged as a widget.
    if (const auto* collider = object.GetComponent<Collider2D>(); collider && !object.GetComponent<Widget>())
        return AtCollider(*collider, whyNot);
    return WidgetQuery::TapPoint(object, whyNot);
}

std::optional<Vector2> At(Vector2 worldPoint, std::string& whyNot) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        whyNot = "there is no camera";
        return {};
    }
    const Vector2 pixel = camera->WorldToScreenPoint(worldPoint);
    if (!camera->pixelRect().Contains(pixel)) {
        whyNot = "it is off the screen";
        return {};
    }
    if (const Widget* cover = WidgetQuery::WidgetAt(pixel)) {
        whyNot = "it is covered by " + cover->Object().Path();
        return {};
    }
    return pixel;
}

Vector2 CellCenter(int u, int v) {
    const SceneObject* island = SceneObject::Find("/Island");
    if (!island)
        throw DriveError("There is no island");
    // Cells are diamonds: u runs right and down, v left and down. The 1 moves from the top corner
    // to the middle, so cell (0, 0) lies at (0, -25) from the island and cell (3, 1) at (100,
    // -125).
    return island->Position().XY() + Vector2{float(u - v) * CellSize.x / 2, float(u + v + 1) * -CellSize.y / 2};
}

void CenterCameraOn(Vector2 worldPoint) {
    if (Camera* camera = Camera::Main())
        camera->Object().SetPosition({worldPoint, camera->Object().Position().z});
}

} // namespace Testing::Aim
