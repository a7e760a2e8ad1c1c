#pragma once

#include "core/Namespaces.h"

namespace Vantor {
class Json;
class SceneObject;
} // namespace Vantor

namespace MTR {

/// The balance, level and totals, which buildings need as they load.
void AddCityState(SceneObject& island);
/// The build rules, land, fixed buildings, rocks, statistics and the controller, with the templates of all buildings.
/// At their first frames they expect the saved city in place. `layout` is island.json.
void AddCityRules(SceneObject& island, const Json& layout);

} // namespace MTR
