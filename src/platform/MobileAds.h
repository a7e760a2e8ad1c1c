#pragma once

#include "engine/base/Event.h"
#include "platform/BridgeValue.h"

/// The advertising network's SDK, over the bridge. Every call may throw `BridgeError`.
namespace Vantor::MobileAds {

void Initialize(const std::string& appId);

struct AdRequest {
    bool tagForChildDirectedTreatment = false;
};

class InterstitialAd {
public:
    explicit InterstitialAd(const std::string& adUnitId);

    bool IsLoaded() const;
    void Show();
    void Destroy();

    Event<> OnAdClosed;
    Event<> OnAdFailedToLoad;

private:
    BridgeObject native;
};

} // namespace Vantor::MobileAds
