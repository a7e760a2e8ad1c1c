/*
 * Relays consent questions and commands to the iOS plug-in, reading each answer as the type the
 * interface promises. `ShowConsentDialog` parks its callbacks in one process-wide `Alert`; the
 * plug-in later calls one of the two `OnShowConsentAlert...` functions, which empties that state
 * and then runs the callbacks. The flag in `Alert` decides whether a new alert is opened, while
 * `IsShowingConsentDialog` asks the plug-in instead.
 */
#include "services/consent/IOSConsentRequester.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"

namespace KestrelEngine {
namespace {

/// The plug-in has one alert, however many requesters there are.
struct Alert {
    Event<const std::string&> showConsentSuccessCallbacks;
    Event<const std::string&> showConsentErrorCallbacks;
    bool isShowingAlert = false;
};

/// Makes way for the next alert, which a callback may well ask for.
Alert TakeAlert() {
    // The old callbacks leave together with the flag, so a dialog requested from inside a callback
    // opens a fresh alert and is not answered by this one.
    return std::exchange(Process::State<Alert>(), {});
}

void OnShowConsentAlertSuccess(const std::string& message) {
    TakeAlert().showConsentSuccessCallbacks(message);
}

void OnShowConsentAlertError(const std::string& error) {
    TakeAlert().showConsentErrorCallbacks(error);
}

BridgeValue CallPlugin(const char* function, std::vector<BridgeValue> arguments = {}) {
    return AndroidBridge::Call(NativeClasses::IOSConsentPlugin, function, std::move(arguments));
}

} // namespace

bool IOSConsentRequester::IsLocatedInEU() {
    return CallPlugin("IsLocatedInEUInternal").As<bool>();
}

bool IOSConsentRequester::HasRequestedConsent() {
    return CallPlugin("HasRequestedConsentInternal").As<bool>();
}

bool IOSConsentRequester::HasConsent() {
    return CallPlugin("HasConsentInternal").As<bool>();
}

std::int64_t IOSConsentRequester::ConsentRequestTimeStamp() {
    return CallPlugin("GetConsentTimeStamp").As<std::int64_t>();
}

bool IOSConsentRequester::IsShowingConsentDialog() {
    return CallPlugin("IsAlertBeingPresentedInternal").As<bool>();
}

void IOSConsentRequester::ResetConsent() {
    CallPlugin("ResetConsentInternal");
}

void IOSConsentRequester::ShowConsentDialog(const ConsentDialog& dialog) {
    Alert& alert = Process::State<Alert>();
    // Added before the flag is tested, so a request made during an open alert still gets its
    // answer: two requests open one alert and lead to two messages. `dialog` is captured by value
    // because the answer can come after the caller's object is gone.
    alert.showConsentSuccessCallbacks.Add([dialog](const std::string& result) {
        AndroidBridge::SendMessage(dialog.callbackSceneObjectName, dialog.callbackMethodName, result);
    });
    alert.showConsentErrorCallbacks.Add(
        [](const std::string& error) { Log::Error("Error showing consent alert: " + error); });
    if (std::exchange(alert.isShowingAlert, true))
        return;
    try {
        CallPlugin("ShowConsentAlertInternal",
                   {dialog.title, dialog.message, dialog.tosButtonLabel, dialog.acceptButtonLabel,
                    BridgeCallback(OnShowConsentAlertSuccess), BridgeCallback(OnShowConsentAlertError)});
    } catch (const BridgeError&) {
        // An alert that failed to open must not leave its flag behind, or later requests would
        // return early and wait for nothing.
        TakeAlert();
        throw;
    }
}

} // namespace KestrelEngine
