#pragma once

#include "core/Namespaces.h"

namespace Vantor {
class SceneObject;
}

namespace MTR {

/// The vehicle manager, with the templates of everything that drives, walks, sails or flies.
void AddTraffic(SceneObject& island);

} // namespace MTR
