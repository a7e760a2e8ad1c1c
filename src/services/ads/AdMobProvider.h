#pragma once

#include "platform/MobileAds.h"
#include "services/ads/StatefulAdSingleton.h"

namespace KestrelEngine::Ads {

/// The advertising network's interstitials. It starts the SDK but never loads an advertisement, so it shows none.
class AdMobProvider : public StatefulAdSingleton<AdMobProvider>, public IInterstitialProvider {
public:
    static constexpr TimeSpan TimeBetweenAdLoadAttempts{0, 1, 0};
    static constexpr bool TagForChildDirectedTreatmentEnabled = true;

    AdMobProvider();

    // The settings under "adNetwork".
    std::string AppId() const;
    std::string AdId() const;
    std::string TestAdId() const;

    bool IsReady();

    bool AvailableForInterstitialType(InterstitialType) override { return true; }
    bool IsInterstitialReady(InterstitialType) override { return IsReady(); }
    void PreloadInterstitial(InterstitialType type) override;
    void ShowInterstitial(InterstitialType type) override;
    bool PullRequestAfterInterstitial(InterstitialType) override { return false; }
    bool RequireOverlayForInterstitial(InterstitialType) override { return false; }
    void SetInterstitialManager(IInterstitialManager* manager) override;

    /// Takes over an advertisement that somebody else has loaded.
    void AdoptAd(std::shared_ptr<MobileAds::InterstitialAd> ad);
    void DestroyAd();

private:
    void OnAdClosed() { isShowingAd = false; }

    IgnoringInterstitialManager nobody;
    IInterstitialManager* interstitialManager = &nobody;
    std::shared_ptr<MobileAds::InterstitialAd> interstitialAd;
    MobileAds::AdRequest defaultAdRequest;
    bool inited = false;
    bool isShowingAd = false;
    std::optional<DateTime> nextAdLoadTimestamp;
};

} // namespace KestrelEngine::Ads
