/*
 * Adds crash watching and popup checks to the default pacing. The crash watcher knows a provider
 * by its class name with a suffix. Reporting an appearance and asking whether a provider is
 * enabled must use the same name, so both go through GetProviderName.
 */
#include "services/ads/CrashWatchingInterstitialManager.h"

#include "services/crash/CrashWatcher.h"
#include "ui/popups/PopupManager.h"

namespace KestrelEngine::Ads {

std::string CrashWatchingInterstitialManager::GetProviderName(const std::type_info& type) {
    return ClassName(type) + "(Interstitial)";
}

bool CrashWatchingInterstitialManager::IsEnabled(const std::type_info& type) {
    return CrashWatcher::Instance().IsProviderEnabled(GetProviderName(type));
}

void CrashWatchingInterstitialManager::OnInterstitialWillAppear(IInterstitialProvider& provider) {
    DefaultInterstitialManager::OnInterstitialWillAppear(provider);
    CrashWatcher::Instance().ActivityWillStart(GetProviderName(typeid(provider)));
}

bool CrashWatchingInterstitialManager::CanShowInterstitial() {
    // As long as there is no popup manager, the answer is false.
    const MTR::PopupManager* popups = MTR::PopupManager::InstanceIfAvailable();
    return popups && popups->PopupsMayOpen() && !popups->PopupIsOpen() &&
           DefaultInterstitialManager::CanShowInterstitial();
}

} // namespace KestrelEngine::Ads
