#pragma once

#include "core/Namespaces.h"

namespace Vantor {
class SceneObject;
}

namespace MTR {

/// The picker of speech balloons, with each kind's picture and cool-downs.
void AddBalloons(SceneObject& island);

} // namespace MTR
