#pragma once

#include "core/Namespaces.h"

namespace KestrelEngine {
class IsometricGrid;
}

namespace MTR {

/// Adds the child "Landscape" to the grid's object: the ground and the sea, behind everything on the grid, and what
/// glints, sails and flies around the island. The ground follows the unlocking of cells by itself.
void AddLandscape(IsometricGrid& grid);

} // namespace MTR
