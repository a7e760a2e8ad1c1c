#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Template.h"

/// The templates of the markers that stand over tiles.
namespace MTR::TileIcons {

/// With the picture "tile/<name>" and a collider for taps. A name always gives the same template.
Template Named(const std::string& name);
/// For `IsometricIsland::upgradeLevelIcons`.
std::vector<Template> Levels();

} // namespace MTR::TileIcons
