#pragma once

/// The scenes on the way to the island.
namespace MTR::StartScenes {

void BuildSplash();
void BuildLoadingScreen();

} // namespace MTR::StartScenes
