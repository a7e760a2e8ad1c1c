/*
 * Looks names up by enum value, so their order must match the enum; -1 becomes huge as std::size_t
 * and prints as a number.
 */
#include "services/ads/InterstitialProvider.h"

namespace KestrelEngine::Ads {

std::string ToString(InterstitialType type) {
    constexpr const char* Names[] = {"LoadingScreen", "LevelUp", "InGame", "LevelUpPayer", "InGamePayer"};
    return std::size_t(type) < std::size(Names) ? Names[int(type)] : std::to_string(int(type));
}

} // namespace KestrelEngine::Ads
