#pragma once

#include "services/ads/DefaultInterstitialManager.h"

namespace KestrelEngine::Ads {

/// The game's interstitial manager: it keeps out of the way of popups, and tells the crash watcher of each
/// advertisement.
class CrashWatchingInterstitialManager : public DefaultInterstitialManager<CrashWatchingInterstitialManager> {
public:
    static std::string GetProviderName(const std::type_info& type);
    static bool IsEnabled(const std::type_info& type);

    void OnInterstitialWillAppear(IInterstitialProvider& provider) override;
    bool CanShowInterstitial() override;
};

} // namespace KestrelEngine::Ads
