/*
 * Reports each video to the crash watcher, after the default handling has muted the game. The
 * suffix keeps a provider class that also shows interstitials apart from its interstitial entry.
 */
#include "services/ads/CrashWatchingVideoManager.h"

#include "services/crash/CrashWatcher.h"

namespace KestrelEngine::Ads {

std::string CrashWatchingVideoManager::GetProviderName(const std::type_info& type) {
    return ClassName(type) + "(Video)";
}

bool CrashWatchingVideoManager::IsEnabled(const std::type_info& type) {
    return CrashWatcher::Instance().IsProviderEnabled(GetProviderName(type));
}

void CrashWatchingVideoManager::OnVideoWillAppear(IVideoProvider& provider) {
    DefaultVideoManager::OnVideoWillAppear(provider);
    CrashWatcher::Instance().ActivityWillStart(GetProviderName(typeid(provider)));
}

} // namespace KestrelEngine::Ads
