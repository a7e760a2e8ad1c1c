#pragma once

#include "core/scheduling/Timer.h"
#include "core/storage/StoredForward.h"
#include "services/ads/AbstractAdManager.h"

namespace KestrelEngine::Ads {

/// Paces the interstitial advertisements by `InterstitialSettings`, and lets the providers take turns. The source file
/// instantiates it for the game's manager.
template <class T>
class DefaultInterstitialManager : public AbstractAdManager<IInterstitialProvider, T>, public IInterstitialManager {
public:
    /// What the pacing reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);
    void OnInterstitialWillAppear(IInterstitialProvider& provider) override;
    void OnInterstitialDidDisappear(IInterstitialProvider& provider) override;
    void OnInterstitialReceived(IInterstitialProvider&) override {}
    void OnInterstitialRequestFailed(IInterstitialProvider& provider) override;

    virtual void OnLoadingScreen();
    /// With `fetch` it only prepares the advertisement that the call without it will show.
    virtual void OnLevelUp(int level, bool fetch);
    virtual void OnSecondsPlayed(int sessionSeconds);
    virtual bool CanShowInterstitial();

    // Their setters save at once.
    int LastLevelInterstitial();
    void SetLastLevelInterstitial(int level);
    int StartInterstitialCounter();
    void SetStartInterstitialCounter(int counter);

    /// Local time; the start of 1601 when there has been none.
    DateTime GetLastInfoPopupDate();

protected:
    DefaultInterstitialManager();

private:
    void StartAttempt(InterstitialType type, bool fetch);
    void ShowInterstitial(InterstitialType type, bool fetch);
    DateTime LastInfoPopupTime();
    bool IsInfoPopupDue();
    void ShowAdInfoPopup();
    void StartInfoTimer(int seconds);

    IInterstitialProvider* prefetchProvider = nullptr;
    InterstitialType requestedType{-1};
    std::vector<IInterstitialProvider*> failedProviders;
    bool showRequested = false;
    int lastSecondsPlayed = 0;
    /// Attempts in this run, whether or not they showed anything.
    int numberShowed = 0;
    TimerPtr timer;
};

} // namespace KestrelEngine::Ads
