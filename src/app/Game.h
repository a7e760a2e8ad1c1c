#pragma once

#include <string>

namespace MTR {

/// Registers the game's scenes and loads the first. Every host calls it once, before the first frame.
void StartGame();
/// What the player is told when the picture could not be painted for seconds on end and the game has ended: whether
/// the city was saved as it ended, or its earlier saves are kept.
std::string PictureFailedLine();

} // namespace MTR
