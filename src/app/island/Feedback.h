#pragma once

#include "core/Namespaces.h"

namespace Vantor {
class SceneObject;
}

namespace MTR {

/// What the player hears, and the plings and balloons that float over the island.
void AddFeedback(SceneObject& island);

} // namespace MTR
