/*
 * Filters a local copy of the child list, so the container's own order is untouched.
 */
#include "ui/layout/LayoutChildren.h"

#include "engine/base/Culture.h"

namespace MTR {

std::vector<SceneObject*> LayoutChildren(const SceneObject& container, bool hideInactive, bool sorted) {
    std::vector<SceneObject*> children = container.Children();
    // Children being destroyed are dropped even when hideInactive is false.
    std::erase_if(children, [hideInactive](const SceneObject* child) {
        return child->IsBeingDestroyed() || (hideInactive && !child->IsActive());
    });
    // The stable sort keeps children with equal names in hierarchy order.
    if (sorted)
        std::ranges::stable_sort(children, [](const SceneObject* a, const SceneObject* b) {
            return Culture::Current().Compare(a->name, b->name) < 0;
        });
    return children;
}

} // namespace MTR
