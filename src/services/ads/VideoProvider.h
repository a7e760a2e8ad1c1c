#pragma once

#include "core/Namespaces.h"

#include <string>

namespace KestrelEngine::Ads {

class IVideoManager;

class IVideoProvider {
public:
    virtual ~IVideoProvider() = default;

    virtual void Init() = 0;
    /// How many of its videos are shown before it has to take turns with the others.
    virtual int VideoWeight() = 0;
    virtual bool IsVideoAvailable() = 0;
    virtual std::string VideoRewardCurrency() = 0;
    virtual void ShowVideo() = 0;
    /// Null means that nobody listens.
    virtual void SetVideoManager(IVideoManager* manager) = 0;
};

/// What a provider reports to.
class IVideoManager {
public:
    virtual ~IVideoManager() = default;

    virtual void OnVideoAvailabilityChanged(IVideoProvider* provider, bool available) = 0;
    virtual void OnVideoWillAppear(IVideoProvider& provider) = 0;
    virtual void OnVideoCompleted(IVideoProvider& provider, bool fullView, const std::string& reward) = 0;
    virtual void OnVideoFailed(IVideoProvider& provider) = 0;
};

class IgnoringVideoManager : public IVideoManager {
public:
    void OnVideoAvailabilityChanged(IVideoProvider*, bool) override {}
    void OnVideoWillAppear(IVideoProvider&) override {}
    void OnVideoCompleted(IVideoProvider&, bool, const std::string&) override {}
    void OnVideoFailed(IVideoProvider&) override {}
};

} // namespace KestrelEngine::Ads
