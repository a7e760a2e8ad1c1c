#pragma once

#include "services/ads/AbstractAdManager.h"
#include "services/ads/VideoProvider.h"

namespace KestrelEngine::Ads {

/// Shows rewarded videos, spreading them over the providers by their weights. The source file instantiates it for the
/// game's manager.
template <class T>
class DefaultVideoManager : public AbstractAdManager<IVideoProvider, T>, public IVideoManager {
public:
    void InitProviders();
    bool VideoAvailable() const { return videoAvailable; }
    /// Does nothing when no provider has a video.
    void ShowVideo();

    void OnVideoAvailabilityChanged(IVideoProvider* provider, bool available) override;
    void OnVideoWillAppear(IVideoProvider& provider) override;
    void OnVideoCompleted(IVideoProvider& provider, bool fullView, const std::string& reward) override;
    void OnVideoFailed(IVideoProvider& provider) override;

    Event<bool> VideoAvailabilityChangedEvent;
    /// Whether it was watched to its end, and the provider's reward text.
    Event<bool, const std::string&> VideoWatchedEvent;
    Event<> VideoFailedEvent;

protected:
    DefaultVideoManager();

private:
    void SetVideoAvailable(bool available);

    bool videoAvailable = false;
    /// By the provider's class name.
    OrderedMap<std::string, int> playCount;
};

} // namespace KestrelEngine::Ads
