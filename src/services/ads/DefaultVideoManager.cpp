/*
 * Picks a provider for each rewarded video and follows it through the provider's callbacks. An
 * appearing video mutes the game and marks a full-screen advertisement as showing; completion or
 * failure undoes both. The completed videos are counted by class name and steer the next choice.
 * Listeners hear about availability only when it changes.
 */
#include "services/ads/DefaultVideoManager.h"

#include "services/ads/CrashWatchingVideoManager.h"
#include "services/ads/SharedAdState.h"

#include <algorithm>

namespace KestrelEngine::Ads {
namespace {

void ReturnToGame() {
    SharedAdState::Instance().fullScreenAdShowing = false;
    BoundGameInterface().RestoreAudio();
}

} // namespace

template <class T>
DefaultVideoManager<T>::DefaultVideoManager() {
    for (IVideoProvider* provider : this->providers)
        provider->SetVideoManager(this);
}

template <class T>
void DefaultVideoManager<T>::InitProviders() {
    for (IVideoProvider* provider : this->providers)
        provider->Init();
}

template <class T>
void DefaultVideoManager<T>::ShowVideo() {
    IVideoProvider* chosen = nullptr;
    int lowestScore = 0;
    for (IVideoProvider* provider : this->providers) {
        if (!provider->IsVideoAvailable())
            continue;
        const int plays = playCount.GetOr(ClassName(typeid(*provider)), 0);
        // Providers below their weight score -1 and go before those that have reached it, which
        // rank by fewest plays. A provider with weight 2 and one play scores -1 and beats one with
        // weight 0 and no plays, which scores 0.
        const int score = plays < provider->VideoWeight() ? -1 : plays;
        // Ties are drawn by chance, so the first in the list is not always preferred.
        if (!chosen || score < lowestScore || (score == lowestScore && Random::NextDouble() < 0.5)) {
            chosen = provider;
            lowestScore = score;
        }
    }
    if (chosen)
        chosen->ShowVideo();
}

template <class T>
void DefaultVideoManager<T>::OnVideoAvailabilityChanged(IVideoProvider*, bool available) {
    // One provider running out does not mean that none has a video, so the others are asked.
    SetVideoAvailable(available || std::ranges::any_of(this->providers, &IVideoProvider::IsVideoAvailable));
}

template <class T>
void DefaultVideoManager<T>::OnVideoWillAppear(IVideoProvider&) {
    SharedAdState::Instance().fullScreenAdShowing = true;
    BoundGameInterface().MuteAudio();
}

template <class T>
void DefaultVideoManager<T>::OnVideoCompleted(IVideoProvider& provider, bool fullView, const std::string& reward) {
    // Comes before the events, so that listeners find the sound restored and the flag cleared.
    ReturnToGame();
    // Counted even when the video was not watched to its end, unlike the game's own tally below.
    ++playCount[ClassName(typeid(provider))];
    VideoWatchedEvent(fullView, reward);
    if (fullView)
        BoundGameInterface().AddVideoWatched();
    // Passing false forces a fresh look at all providers, since this may have been the last video.
    OnVideoAvailabilityChanged(nullptr, false);
}

template <class T>
void DefaultVideoManager<T>::OnVideoFailed(IVideoProvider&) {
    ReturnToGame();
    VideoFailedEvent();
}

template <class T>
void DefaultVideoManager<T>::SetVideoAvailable(bool available) {
    if (std::exchange(videoAvailable, available) != available)
        VideoAvailabilityChangedEvent(available);
}

template class DefaultVideoManager<CrashWatchingVideoManager>;

} // namespace KestrelEngine::Ads
