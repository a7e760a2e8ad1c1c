/*
 * A shared base holds the whole behaviour of a simulated video provider, and two singletons give
 * it a name and a weight. Whether a video is available depends on nothing but `Init` having run.
 */
#pragma once

#include "core/services/Singleton.h"
#include "services/ads/VideoProvider.h"

namespace KestrelEngine::Ads {

/// A provider whose videos are over as soon as they begin. The game hands over neither of the two.
class TestVideoProvider : public IVideoProvider {
public:
    void Init() override;
    int VideoWeight() override { return weight; }
    bool IsVideoAvailable() override { return initialised; }
    std::string VideoRewardCurrency() override { return "Gold"; }
    void ShowVideo() override;
    void SetVideoManager(IVideoManager* newManager) override;

protected:
    TestVideoProvider(std::string name, int weight) : name(std::move(name)), weight(weight) {}

private:
    std::string name;
    int weight;
    bool initialised = false;
    IgnoringVideoManager nobody;
    // Starts at the ignoring manager, so reports made before `SetVideoManager` go nowhere.
    IVideoManager* manager = &nobody;
};

class Test1VideoProvider : public Singleton<Test1VideoProvider>, public TestVideoProvider {
public:
    // In the terms of `VideoWeight`, two of these are shown before the turn passes, against one of
    // Test2.
    Test1VideoProvider() : TestVideoProvider("Test1", 2) {}
};

class Test2VideoProvider : public Singleton<Test2VideoProvider>, public TestVideoProvider {
public:
    Test2VideoProvider() : TestVideoProvider("Test2", 1) {}
};

} // namespace KestrelEngine::Ads
