/*
 * Plays pretend videos: the whole course, from appearing to completion, is reported to the manager
 * within a single call of `ShowVideo`.
 */
#include "services/ads/TestVideoProviders.h"

#include "engine/base/Log.h"

namespace KestrelEngine::Ads {

void TestVideoProvider::Init() {
    if (initialised)
        return;
    Log::Info("Video provider init: " + name);
    initialised = true;
    manager->OnVideoAvailabilityChanged(this, true);
}

void TestVideoProvider::ShowVideo() {
    if (!initialised)
        return;
    manager->OnVideoWillAppear(*this);
    Log::Info("Video: " + name);
    manager->OnVideoCompleted(*this, true, "");
}

void TestVideoProvider::SetVideoManager(IVideoManager* newManager) {
    // Null puts the ignoring manager back, so the pointer can be called without a check.
    manager = newManager ? newManager : &nobody;
    manager->OnVideoAvailabilityChanged(this, initialised);
}

} // namespace KestrelEngine::Ads
