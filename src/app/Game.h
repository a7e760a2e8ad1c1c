#pragma once

namespace MTR {

/// Registers the game's scenes and loads the first. Every host calls it once, before the first frame.
void StartGame();

} // namespace MTR
