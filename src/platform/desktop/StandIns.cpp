/*
 * Fills the bridge's table with desktop answers, one group of classes per function. Most members
 * come from three small factories: `Constant` gives a fixed value, `Logged` writes the call to the
 * log, and `Doing` runs an action. The rest are lambdas that compute a result from the call. The
 * definitions only store functions; the bodies run later, when `Dispatch` finds them by class and
 * member name.
 */
#include "platform/desktop/StandIns.h"

#include "engine/base/Culture.h"
#include "engine/base/DeviceInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/widgets/WidgetRoot.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"
#include "platform/desktop/NotificationFile.h"
#include "platform/desktop/VideoStandIn.h"

#include <utility>

namespace Vantor {
namespace {

namespace Classes = NativeClasses;
using Call = const BridgeCall&;

// Name of the scene object that receives the video's result. If the scene has none by this name,
// the message is dropped.
constexpr char ChannelReceiver[] = "AndroidObj";

// The closure owns the value and returns a copy on each call. `Constant({})` answers null.
AndroidBridge::Member Constant(BridgeValue value) {
    return [value = std::move(value)](Call) { return value; };
}

// `BridgeCall::ToString` leaves out the class, so it is put in front here, as in "[Desktop]
// android.app.Activity.KeFu()". The answer is null, so a caller that asks it for a typed value
// gets a `BridgeError`.
AndroidBridge::Member Logged(LogType type) {
    return [type](Call call) {
        Log::Write(type, "[Desktop] " + call.className + "." + call.ToString());
        return BridgeValue();
    };
}

// Adapts an action without a result to the bridge's function type by answering null.
AndroidBridge::Member Doing(Action<Call> action) {
    return [action = std::move(action)](Call call) {
        action(call);
        return BridgeValue();
    };
}

void DefineSystem(AndroidBridge& bridge) {
    bridge.Define(AndroidBridge::PlayerClass, "currentActivity", Constant(BridgeObject{Classes::Activity}));
    bridge.Define(Classes::BuildVersion, "RELEASE", [](Call) { return DeviceInfo::Current().systemRelease; });
    // A window counts as a tablet that is as high as the screens are laid out, however many pixels it has.
    bridge.Define(Classes::DisplayMetrics, "density",
                  [](Call) { return Screen::Height() / double(WidgetRoot::DesignHeight); });
    bridge.Define(Classes::UrlUtil, "isValidUrl",
                  [](Call call) { return Regex("(?i)^https?://.").IsMatch(call.Argument<std::string>(0)); });
    bridge.Define(Classes::Currency, "getInstance", [](Call call) {
        // The requested code becomes the object's identity. `getSymbol` below reads it back from
        // `call.identity`, so an object made for "EUR" yields the symbol for "EUR".
        return BridgeObject{Classes::Currency, call.Argument<std::string>(0)};
    });
    bridge.Define(Classes::Currency, "getSymbol",
                  [](Call call) { return Culture::Current().CurrencySymbol(call.identity); });
}

void DefineChannelSdk(AndroidBridge& bridge) {
    bridge.Define(Classes::Activity, "GameVideo1", Doing([](Call call) {
                      // The call returns at once, while the message follows only if the countdown
                      // reaches its end. `kind` is captured by value because `call` is a reference
                      // that does not last that long.
                      VideoStandIn::Play([kind = call.Argument<std::string>(0)] {
                          AndroidBridge::SendMessage(ChannelReceiver, "AdSuccessCallBack", kind);
                      });
                  }));
    bridge.Define(Classes::Activity, "ChaPing", Constant({}));
    for (const char* page : {"KeFu", "MoreGame", "Hide"})
        bridge.Define(Classes::Activity, page, Logged(LogType::Info));
    bridge.Define(Classes::Activity, "QuitGame", Doing([](Call) { Application::Quit(); }));
}

void DefineHelpers(AndroidBridge& bridge) {
    for (const char* method : {"initialize", "sendEvent", "sendView", "sendPurchase"})
        bridge.Define(Classes::GoogleAnalyticsHelper, method, Logged(LogType::Debug));
    bridge.Define(Classes::AdWordsReporter, "reportWithConversionId", Logged(LogType::Debug));
    bridge.Define(Classes::PopupHelper, "ShowPopup", Logged(LogType::Info));
    bridge.Define(Classes::SpinnerOverlayer, "AddSpinner", Constant({}));
    bridge.Define(Classes::SpinnerOverlayer, "RemoveSpinner", Constant({}));
    bridge.Define(Classes::SystemUiVisibilityHelper, "hideSystemUi", Constant({}));
    bridge.Define(Classes::PackageInfoHelper, "getPackageInfo", Constant({}));
    bridge.Define(Classes::InstallReferrer, "retrieveRefererParamsAsQueryString", Constant(""));
    // Gives the list back unchanged; an argument of any other kind throws `BridgeError`.
    bridge.Define(Classes::ArrayConverter, "convertArray",
                  [](Call call) { return call.Argument<std::vector<std::string>>(0); });
}

void DefineAds(AndroidBridge& bridge) {
    bridge.Define(Classes::MobileAds, "initialize", Constant({}));
    // A caller that checks this before `show` will never show an ad on the desktop.
    bridge.Define(Classes::InterstitialAd, "isLoaded", Constant(false));
    bridge.Define(Classes::InterstitialAd, "show", Constant({}));
    bridge.Define(Classes::InterstitialAd, "destroy", Constant({}));
}

void DefineNotifications(AndroidBridge& bridge) {
    bridge.Define(Classes::NotificationScheduler, "registerForNotifications", Constant({}));
    bridge.Define(Classes::NotificationScheduler, "cancelAllNotifications",
                  Doing([](Call) { NotificationFile::Clear(); }));
    // The arguments go by position: delay in seconds, title, text, sound, badge. A delay of 3600
    // gives a due time one hour from now in UTC. A missing argument reads as null and throws
    // before anything is written to the file.
    bridge.Define(Classes::NotificationScheduler, "scheduleNotification", Doing([](Call call) {
                      NotificationFile::Add({.due = DateTime::UtcNow().AddSeconds(call.Argument<int>(0)),
                                             .title = call.Argument<std::string>(1),
                                             .text = call.Argument<std::string>(2),
                                             .sound = call.Argument<bool>(3),
                                             .badge = call.Argument<int>(4)});
                  }));
}

/// Nobody is asked, so nobody has consented.
void DefineConsent(AndroidBridge& bridge) {
    bridge.Define(Classes::ConsentRequester, "isLocatedInEU", Constant(true));
    for (const char* question : {"hasRequestedConsent", "hasConsent", "isShowingConsentDialog"})
        bridge.Define(Classes::ConsentRequester, question, Constant(false));
    // The cast matters: a plain 0 would be held as an int, and reading it with `As<std::int64_t>`
    // would throw.
    bridge.Define(Classes::ConsentRequester, "getConsentTimeStamp", Constant(std::int64_t(0)));
    bridge.Define(Classes::ConsentRequester, "resetConsent", Constant({}));
    bridge.Define(Classes::ConsentRequester, "showConsentDialog", Logged(LogType::Info));
}

} // namespace

// Runs while the bridge is still being constructed, so it works through the reference it is given.
// No two groups define the same member, so their order does not matter; a repeated definition
// would replace the earlier one.
void DefineStandIns(AndroidBridge& bridge) {
    DefineSystem(bridge);
    DefineChannelSdk(bridge);
    DefineHelpers(bridge);
    DefineAds(bridge);
    DefineNotifications(bridge);
    DefineConsent(bridge);
}

} // namespace Vantor
