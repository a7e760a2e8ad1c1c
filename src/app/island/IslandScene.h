#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Scenes.h"

/// The scene in which the game is played: "/Island" with the grid and the city, and the interface over it.
namespace MTR::IslandScene {

SceneRecipe Recipe();

} // namespace MTR::IslandScene
