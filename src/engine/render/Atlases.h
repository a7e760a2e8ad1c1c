#pragma once

#include "engine/render/Sprite.h"

/// The sprite sheets in assets/atlases/, whose descriptions are read at first use.
namespace Vantor::Atlases {

/// Reads the descriptions now. Throws `StartupError` for a damaged one or a missing page.
void Load();

Sprite Find(std::string_view spriteName);
/// In alphabetical order.
std::vector<std::string> SpriteNames();
/// Makes a sprite known by its name, as if an atlas held it.
void Add(const Sprite& sprite);

/// One step for each page, for `SceneRecipe::preparations`. Without a window the steps do nothing.
std::vector<std::function<void()>> PageLoadingSteps();

} // namespace Vantor::Atlases
