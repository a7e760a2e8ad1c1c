/*
 * Names the scenes that the flow code asks the loader for.
 */
#pragma once

namespace MTR::SceneNames {

inline constexpr char Splash[] = "Splash";
inline constexpr char LoadingScreen[] = "LoadingScreen";
inline constexpr char Island[] = "Island";

} // namespace MTR::SceneNames
