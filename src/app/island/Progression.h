#pragma once

#include "core/Namespaces.h"

namespace Vantor {
class SceneObject;
}

namespace MTR {

/// What leads the player on: achievements, tutorial, advisor and sales. The island must carry the city by then.
void AddProgression(SceneObject& island);

} // namespace MTR
