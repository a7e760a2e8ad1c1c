/*
 * Forwards each ad operation to the bridge and keeps no loading state of its own. The ad unit id
 * serves as the native object's identity, so it travels with each call made on that ad.
 */
#include "platform/MobileAds.h"

#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"

namespace Vantor::MobileAds {

void Initialize(const std::string& appId) {
    AndroidBridge::Call(NativeClasses::MobileAds, "initialize", {appId});
}

InterstitialAd::InterstitialAd(const std::string& adUnitId) : native{NativeClasses::InterstitialAd, adUnitId} {}

bool InterstitialAd::IsLoaded() const {
    return AndroidBridge::Call(native, "isLoaded").As<bool>();
}

void InterstitialAd::Show() {
    AndroidBridge::Call(native, "show");
}

void InterstitialAd::Destroy() {
    AndroidBridge::Call(native, "destroy");
}

} // namespace Vantor::MobileAds
