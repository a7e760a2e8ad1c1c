#pragma once

#include "core/Namespaces.h"
#include "engine/scene/SceneObject.h"

namespace MTR {

/// The direct children that a layout container places, in hierarchy order or sorted by name.
std::vector<SceneObject*> LayoutChildren(const SceneObject& container, bool hideInactive, bool sorted);

} // namespace MTR
