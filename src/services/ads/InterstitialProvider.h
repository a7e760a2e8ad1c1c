#pragma once

#include "core/Namespaces.h"

#include <string>

namespace KestrelEngine::Ads {

/// The payer kinds stand in for `LevelUp` and `InGame` while the player is marked as paying.
enum class InterstitialType { LoadingScreen, LevelUp, InGame, LevelUpPayer, InGamePayer };

/// Its name; the number for a value that has none.
std::string ToString(InterstitialType type);

class IInterstitialManager;

class IInterstitialProvider {
public:
    virtual ~IInterstitialProvider() = default;

    virtual bool AvailableForInterstitialType(InterstitialType type) = 0;
    virtual bool IsInterstitialReady(InterstitialType type) = 0;
    virtual void PreloadInterstitial(InterstitialType type) = 0;
    virtual void ShowInterstitial(InterstitialType type) = 0;
    virtual bool PullRequestAfterInterstitial(InterstitialType type) = 0;
    virtual bool RequireOverlayForInterstitial(InterstitialType type) = 0;
    /// Null means that nobody listens.
    virtual void SetInterstitialManager(IInterstitialManager* manager) = 0;
};

/// What a provider reports to.
class IInterstitialManager {
public:
    virtual ~IInterstitialManager() = default;

    virtual void OnInterstitialWillAppear(IInterstitialProvider& provider) = 0;
    virtual void OnInterstitialDidDisappear(IInterstitialProvider& provider) = 0;
    virtual void OnInterstitialReceived(IInterstitialProvider& provider) = 0;
    virtual void OnInterstitialRequestFailed(IInterstitialProvider& provider) = 0;
};

class IgnoringInterstitialManager : public IInterstitialManager {
public:
    void OnInterstitialWillAppear(IInterstitialProvider&) override {}
    void OnInterstitialDidDisappear(IInterstitialProvider&) override {}
    void OnInterstitialReceived(IInterstitialProvider&) override {}
    void OnInterstitialRequestFailed(IInterstitialProvider&) override {}
};

} // namespace KestrelEngine::Ads
