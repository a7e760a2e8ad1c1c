#pragma once

#include "world/decoration/BoughtLand.h"

namespace Vantor {
class SceneObject;
}

namespace MTR {

/// Adds the child "Landscape" to an object that stands on the grid's top corner: the ground and the sea, behind
/// everything on the grid, and what glints, sails and flies around the island.
SceneObject& AddLandscape(SceneObject& parent, int sizeU, int sizeV, BoughtLand::Test isUnlocked);

} // namespace MTR
