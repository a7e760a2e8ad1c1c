#pragma once

#include "services/ads/DefaultVideoManager.h"

namespace KestrelEngine::Ads {

/// The game's video manager, which tells the crash watcher of each video.
class CrashWatchingVideoManager : public DefaultVideoManager<CrashWatchingVideoManager> {
public:
    static std::string GetProviderName(const std::type_info& type);
    static bool IsEnabled(const std::type_info& type);

    void OnVideoWillAppear(IVideoProvider& provider) override;
};

} // namespace KestrelEngine::Ads
