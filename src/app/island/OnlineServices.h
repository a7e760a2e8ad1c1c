#pragma once

#include "core/Namespaces.h"

namespace Vantor {
class SceneObject;
}

namespace MTR {

/// The record classes that the online services keep in save files. Once, before the first tree is loaded.
void RegisterOnlineRecords();

/// The web service and the social services. Before the saved city, whose prices they tune.
void AddOnlineServices(SceneObject& island);

} // namespace MTR
