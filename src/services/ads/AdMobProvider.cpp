/*
 * Starts the mobile ads SDK and shows an interstitial that was handed over through AdoptAd. The
 * risky SDK calls run inside GuardedCall, and its result decides which state is kept: after a
 * failed start, inited stays false and the provider is never ready. Showing sets isShowingAd,
 * which the close event or DestroyAd clears again.
 */
#include "services/ads/AdMobProvider.h"

#include "engine/base/Settings.h"
#include "services/BoundGameInterface.h"
#include "services/ads/SharedAdState.h"
#include "services/native/GuardedCall.h"

namespace KestrelEngine::Ads {
namespace {

std::string FailurePattern(const std::string& what) {
    return "[AdMobProvider] " + what + ". Error: {0}\r\nStacktrace:\r\n{2}";
}

} // namespace

AdMobProvider::AdMobProvider() {
    inited = GuardedCall(FailurePattern("Failed to Initialize AdMob"), [this] {
        MobileAds::Initialize(AppId());
        defaultAdRequest.tagForChildDirectedTreatment = TagForChildDirectedTreatmentEnabled;
    });
}

std::string AdMobProvider::AppId() const {
    return Settings::GetString("adNetwork.appId");
}

std::string AdMobProvider::AdId() const {
    return Settings::GetString(SharedAdState::Instance().IsPayingUser() ? "adNetwork.payerUnitId" : "adNetwork.unitId");
}

std::string AdMobProvider::TestAdId() const {
    return Settings::GetString("adNetwork.testUnitId");
}

bool AdMobProvider::IsReady() {
    if (!inited)
        return false;
    // A check that fails counts as not loaded, through the fallback of false.
    if (interstitialAd)
        return GuardedCall(FailurePattern("InterstitialAd.IsLoaded() failed"), false,
                           [this] { return BridgeValue(interstitialAd->IsLoaded()); });
    if (nextAdLoadTimestamp && DateTime::UtcNow() >= *nextAdLoadTimestamp)
        nextAdLoadTimestamp.reset();
    return false;
}

void AdMobProvider::PreloadInterstitial(InterstitialType) {
    if (!inited)
        nextAdLoadTimestamp = DateTime::UtcNow() + TimeBetweenAdLoadAttempts;
}

void AdMobProvider::ShowInterstitial(InterstitialType) {
    // IsReady is true only while an advertisement is held, so interstitialAd is not null below.
    if (!IsReady() || isShowingAd)
        return;
    // Set before the SDK call, so that a close event raised inside Show is not overwritten
    // afterwards.
    isShowingAd = true;
    interstitialManager->OnInterstitialWillAppear(*this);
    BoundGameInterface().TrackScreenView("AdMob Interstitial");
    // Without taking the flag back, the check at the top would go on refusing later calls.
    if (!GuardedCall(FailurePattern("InterstitialAd.Show() failed"), [this] { interstitialAd->Show(); }))
        isShowingAd = false;
}

void AdMobProvider::SetInterstitialManager(IInterstitialManager* manager) {
    // Null is replaced by the ignoring manager, so the pointer can be used without a check.
    interstitialManager = manager ? manager : &nobody;
}

void AdMobProvider::AdoptAd(std::shared_ptr<MobileAds::InterstitialAd> ad) {
    // The old advertisement goes first, so at most one is held and subscribed to. The new one must
    // not be null, as it is dereferenced at once.
    DestroyAd();
    interstitialAd = std::move(ad);
    interstitialAd->OnAdClosed.Add(this, &AdMobProvider::OnAdClosed);
}

void AdMobProvider::DestroyAd() {
    if (!interstitialAd)
        return;
    // Unsubscribed first, so that destroying it cannot call back into this provider.
    interstitialAd->OnAdClosed.Remove(this, &AdMobProvider::OnAdClosed);
    GuardedCall(FailurePattern("Failed to Destroy InterstitialAd"), [this] { interstitialAd->Destroy(); });
    interstitialAd = nullptr;
    isShowingAd = false;
}

} // namespace KestrelEngine::Ads
